// Writes the capacity-sized benchmark data into the folder given.
#include <cstdio>

#include "generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  bench::產生資料(QString::fromLocal8Bit(argv[1]));
  return 0;
}
