#include "ui/CTavrenolApp.h"

int main(int argc, char** argv) {
  tavrenol::CTavrenolApp app(argc, argv);
  return app.run();
}
