#include "ui/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "TavrenolVersion.h"
#include "ui/Icons.h"

namespace tavrenol {

QString BuildStamp(const char* date, const char* time) {
  //: The build's date and time follow.
  return CAboutDlg::tr("Update:  %1, %2").arg(QString::fromLatin1(date), QString::fromLatin1(time));
}

// From the generated BuildStamp.cpp: the date and time of the sources,
// which already have the wanted forms ("Mar  9 2021", "14:05:09").
const char* BuildDateText();
const char* BuildTimeText();

QString BuildStamp() {
  return BuildStamp(BuildDateText(), BuildTimeText());
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Tavrenol"));
  setObjectName("aboutDialog");
  auto* icon = new QLabel(this);
  icon->setPixmap(ApplicationPixmap(32));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  //: %1 is the version number, for example 0.1.
  auto* name = new QLabel(tr("Tavrenol, Version %1").arg(QString::fromLatin1(kVersion)), this);
  name->setObjectName("aboutVersion");
  auto* notice = new QLabel(tr("Channel database editor. Free to use and to change."), this);
  notice->setObjectName("aboutNotice");
  auto* stamp = new QLabel(BuildStamp(), this);
  stamp->setObjectName("aboutBuildStamp");
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(20, 16, 16, 14);
  grid->setHorizontalSpacing(16);
  grid->addWidget(icon, 0, 0, 3, 1);
  grid->addWidget(name, 0, 1, 1, 2);
  grid->addWidget(notice, 1, 1, 1, 2);
  grid->addWidget(stamp, 2, 1);
  grid->addWidget(ok, 2, 2, Qt::AlignRight);
  grid->setColumnStretch(1, 1);
  setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

}  // namespace tavrenol
