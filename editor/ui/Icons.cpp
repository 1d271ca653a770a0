#include "ui/Icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Outside any namespace, as the resource initialiser requires.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace tavrenol {
namespace {

// Rendered here rather than through the SVG image plugin, which a machine
// may lack.
QPixmap Render(const QString& path, int side) {
  static const bool loaded = (InitIconResources(), true);
  (void)loaded;
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QIcon IconFrom(const QString& path, std::initializer_list<int> sides) {
  QIcon icon;
  for (int side : sides) icon.addPixmap(Render(path, side));
  return icon;
}

}  // namespace

QIcon CommandIcon(const QString& name) {
  return IconFrom(":/icons/" + name + ".svg", {16, 24, 32, 48});
}

QIcon ApplicationIcon() {
  return IconFrom(":/icons/tavrenol.svg", {16, 32, 48, 64, 128, 256});
}

QPixmap ApplicationPixmap(int side) {
  return Render(":/icons/tavrenol.svg", side);
}

}  // namespace tavrenol
