#include "ui/StatusText.h"

namespace tavrenol {

QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const QString ellipsis(QChar(0x2026));
  const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
  // What Qt keeps, minus its ellipsis, then back to the end of a word.
  qsizetype kept = cut.endsWith(ellipsis) ? cut.size() - 1 : cut.size();
  if (kept < text.size() && !text.at(kept).isSpace()) {
    qsizetype end = kept;
    while (end > 0 && !text.at(end - 1).isSpace()) --end;
    if (end > 0) kept = end;
  }
  while (kept > 0 && (text.at(kept - 1).isSpace() || text.at(kept - 1) == u',' || text.at(kept - 1) == u';' ||
                      text.at(kept - 1) == u':'))
    --kept;
  return kept > 0 ? text.left(kept) + ellipsis : cut;
}

StatusText::StatusText(const QString& text, QWidget* parent) : QLabel(parent) {
  setFullText(text);
}

void StatusText::setFullText(const QString& text) {
  full_ = text;
  setToolTip(text);
  setAccessibleDescription(text);
  fit();
}

QSize StatusText::minimumSizeHint() const {
  // The pane may shrink to nothing: the text is cut, not the window held wide.
  return {0, QLabel::minimumSizeHint().height()};
}

QSize StatusText::sizeHint() const {
  return {fontMetrics().horizontalAdvance(full_), QLabel::sizeHint().height()};
}

void StatusText::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void StatusText::fit() {
  const int room = contentsRect().width();
  setText(room > 0 ? ElideAtWord(full_, fontMetrics(), room) : full_);
}

}  // namespace tavrenol
