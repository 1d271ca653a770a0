// The item models over the record tree, checked by Qt's model tester while
// the tree is edited: every edit arrives as rows inserted, removed, moved or
// changed, never as a reset.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "model/TemplateLoader.h"
#include "ui/RecordListModel.h"
#include "ui/RecordTreeModel.h"

using namespace tavrenol;

class RecordModelsTest : public QObject {
  Q_OBJECT

 private:
  DataDefinition def_;
  std::unique_ptr<RecordTree> tree_;
  const OutlineNode* sats_ = nullptr;
  const OutlineNode* favs_ = nullptr;

  RecordNode* addSat(const std::string& name) { return tree_->insertRecord(sats_, {"0", name, "Ku:0"}); }
  RecordNode* addTp(RecordNode* sat, const std::string& f) { return tree_->insertRecord(sat, {"0", "0", f}); }
  void addService(RecordNode* tp, const std::string& name) { tree_->insertRecord(tp, {"0", "0", "0", name}); }
  static QStringList column(const QAbstractItemModel& m, const QModelIndex& parent = {}, int col = 0) {
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r) out << m.index(r, col, parent).data().toString();
    return out;
  }

 private slots:
  void init() {
    tree_.reset();
    QVERIFY(LoadTemplate(std::string(MODEL_TEST_DATA) + "/small_template.xml", def_).ok);
    tree_ = std::make_unique<RecordTree>(def_);
    sats_ = def_.rootTables[0].node;
    favs_ = def_.rootTables[1].node;
  }

  void treeShowsOutlineAndRecordsWithChildTables() {
    RecordTreeModel model(*tree_);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    RecordNode* astra = addSat("Astra");
    RecordNode* tp = addTp(astra, "11362");
    addService(tp, "Das Erste");
    tree_->insertRecord(favs_, {"0", "1", "Fav"});

    QCOMPARE(column(model), QStringList({"Delivery", "Favourites", "Not a table"}));
    const QModelIndex sats = model.indexOf(sats_);
    QCOMPARE(sats.data().toString(), QString("Satellites"));
    QCOMPARE(model.parent(sats), model.index(0, 0));
    QCOMPARE(column(model, sats), QStringList({"Astra"}));
    const QModelIndex astraIndex = model.indexOf(astra);
    QCOMPARE(column(model, astraIndex), QStringList({"11362"}));
    // Services are list rows only; Favourites has no child table, so its
    // records are not tree items.
    QCOMPARE(model.rowCount(model.indexOf(tp)), 0);
    QCOMPARE(model.rowCount(model.indexOf(favs_)), 0);
    QCOMPARE(model.nodeAt(model.index(0, 0, astraIndex)).record, tp);
    QCOMPARE(model.parent(model.indexOf(tp)), astraIndex);
  }

  void treeFollowsEditsWithoutReset() {
    RecordTreeModel model(*tree_);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    RecordNode* a = addSat("A");
    RecordNode* b = addSat("B");
    tree_->insertRecordAfter(a, {"0", "AB", ""});
    RecordNode* tp = addTp(a, "1");
    addTp(a, "2");
    addService(tp, "S");  // a leaf: no tree row
    QCOMPARE(inserted.count(), 5);
    const QModelIndex sats = model.indexOf(sats_);
    QCOMPARE(column(model, sats), QStringList({"A", "AB", "B"}));

    // A persistent index on a transponder survives its satellite's moves.
    const QPersistentModelIndex tpIndex = model.indexOf(tp);
    QVERIFY(tree_->moveRecord(a, 2));
    QCOMPARE(column(model, sats), QStringList({"AB", "B", "A"}));
    QCOMPARE(tpIndex.parent().row(), 2);
    QCOMPARE(tpIndex.data().toString(), QString("1"));
    QVERIFY(tree_->moveRecord(a, 0));
    QCOMPARE(column(model, sats), QStringList({"A", "AB", "B"}));
    QCOMPARE(moved.count(), 2);

    QVERIFY(tree_->setTexts(b, {"0", "Bee", "C:1"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(column(model, sats), QStringList({"A", "AB", "Bee"}));

    QVERIFY(tree_->removeRecord(a));
    QCOMPARE(column(model, sats), QStringList({"AB", "Bee"}));
    QVERIFY(!tpIndex.isValid());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(resets.count(), 0);

    // Emptying the document and replacing the outline are resets.
    tree_->clearRecords();
    QCOMPARE(model.rowCount(model.indexOf(sats_)), 0);
    tree_->detach();
    QCOMPARE(model.rowCount(), 0);
    tree_->reset();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(resets.count(), 3);
  }

  void listShowsOneNodesRecordsAndFollowsEdits() {
    RecordListModel model(*tree_);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    RecordNode* a = addSat("A");
    RecordNode* tp = addTp(a, "1");
    addService(tp, "One");
    addService(tp, "Two");

    model.setNode(sats_);
    QCOMPARE(model.columnCount(), 2);  // Name, Band: the shown fields
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(column(model, {}, 1), QStringList({"Ku:0"}));

    model.setNode(tp);
    QCOMPARE(model.table(), 2);
    QCOMPARE(column(model), QStringList({"One", "Two"}));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy lost(&model, &RecordListModel::nodeLost);
    addService(tp, "Three");
    tree_->moveRecord(tree_->children(tp)[2].get(), 0);
    tree_->setTexts(tree_->children(tp)[1].get(), {"0", "0", "0", "Uno"});
    tree_->removeRecord(tree_->children(tp)[2].get());
    QCOMPARE(column(model), QStringList({"Three", "Uno"}));
    // Edits elsewhere pass the list by.
    addTp(a, "2");
    addSat("B");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(resets.count(), 0);

    // Removing the shown node's ancestor empties the list.
    tree_->removeRecord(a);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.node().valid());
  }

  void listOfATableWithoutShownFieldsOrWithoutRecords() {
    RecordListModel model(*tree_);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    RecordNode* a = addSat("A");
    addTp(a, "1");
    model.setNode(a);  // the transponder table shows only its frequency
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 1);
    model.setNode(def_.outline[0].get());  // "Delivery" has no table
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.node().valid());
    model.setNode(sats_);
    tree_->clearRecords();  // an outline node stays shown, now empty
    QCOMPARE(model.node().node, sats_);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
  }
};

QTEST_GUILESS_MAIN(RecordModelsTest)
#include "RecordModelsTest.moc"
