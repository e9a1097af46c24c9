// One fuzz program: libFuzzer's entry point for the target named by
// FUZZ_TARGET (see targets.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString name = QStringLiteral(FUZZ_TARGET);
  const QString problem =
      fuzz::試讀(name, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET, qPrintable(problem));
    std::abort();
  }
  return 0;
}
