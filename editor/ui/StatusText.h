// The status bar's text pane: a summary too long for the pane is cut after
// its last whole word that fits and ends in an ellipsis; the whole text
// stays in the pane's tool tip and accessible description.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace tavrenol {

// text cut to width after a whole word, with an ellipsis; text itself when it
// fits. A first word wider than width is cut where it must.
QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width);

class StatusText : public QLabel {
  Q_OBJECT

 public:
  explicit StatusText(const QString& text, QWidget* parent = nullptr);

  void setFullText(const QString& text);
  const QString& fullText() const { return full_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fit();

  QString full_;
};

}  // namespace tavrenol
