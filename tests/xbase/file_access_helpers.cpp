// With PALUNDA_TEST_FILE_ACCESS set (automatic, mapped or direct), the real files reach the test
// program's files that way (xbase::Env::Default): ctest runs the table and index tests a second time
// with it set to direct. A value it does not know ends the program before any test runs.
#include <cstdio>
#include <cstdlib>

#include "xbase/file_access.h"

namespace {

[[maybe_unused]] const bool kFileAccessChecked = [] {
  const char* text = std::getenv("PALUNDA_TEST_FILE_ACCESS");
  if (text == nullptr) return false;
  xbase::FileAccess access;
  const xbase::Status s = xbase::ParseFileAccess(text, &access);
  if (!s.ok()) {
    std::fprintf(stderr, "PALUNDA_TEST_FILE_ACCESS: %s\n", s.ToString().c_str());
    std::exit(2);
  }
  return true;
}();

}  // namespace
