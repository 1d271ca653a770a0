// The differences between two documents of one template in a tree (delivery
// record, transponder, service), filtered by kind of change, with the
// selected record's fields side by side. Given the session whose document is
// the first tree, a change can be taken over into it as one undoable step.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "quality/Compare.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrenol {

class EditorSession;

class CompareDialog : public QDialog {
  Q_OBJECT

 public:
  // first and second outlive the dialog; so does session, when given, whose
  // tree must be first.
  CompareDialog(QWidget* parent, const RecordTree& first, const RecordTree& second, const QString& firstName,
                const QString& secondName, EditorSession* session = nullptr);

  const Comparison& comparison() const { return comparison_; }
  // Compares again and shows the result (after the first tree changed).
  void refresh();
  // Shows only entries with one of these kinds (ChangeKind bits), and the
  // records above them.
  void setKindFilter(unsigned kinds);
  // Takes the selected entries' changes over; the number taken.
  int takeOverSelected();

 private:
  void fill();
  void applyFilter();
  void showFields();
  QString changeText(const CompareEntry& entry) const;

  const RecordTree& first_;
  const RecordTree& second_;
  EditorSession* session_;
  Comparison comparison_;
  unsigned filter_ = kAllChangeKinds;
  QTreeWidget* tree_ = nullptr;
  QTableWidget* fields_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* takeOver_ = nullptr;
  std::vector<QCheckBox*> kindBoxes_;
  QString firstName_, secondName_;
};

// File > Compare With...: asks for a file of any kind the editor opens, reads
// it beside the document and shows the dialog.
void RunCompareWith(QWidget* parent, EditorSession& session);
// Reads path beside the document and shows the differences; a file that
// cannot be read gets a message.
void CompareDocumentWithFile(QWidget* parent, EditorSession& session, const std::string& path);

}  // namespace tavrenol
