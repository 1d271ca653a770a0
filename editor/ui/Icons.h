// The editor's images, drawn for it as SVG and built into the program, so
// they show on any machine whatever its icon theme.
#pragma once

#include <QIcon>

namespace tavrenol {

// name: open, save, template, add, modify, delete, up, down.
QIcon CommandIcon(const QString& name);
QIcon ApplicationIcon();
// The application icon as a picture of side x side pixels.
QPixmap ApplicationPixmap(int side);

}  // namespace tavrenol
