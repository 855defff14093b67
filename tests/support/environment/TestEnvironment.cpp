// Gives every test program the paths of the build it belongs to, unless the caller set them:
// the test data folder, the built content tree and the tavimo binary.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("TAVIMO_TEST_DATA", TAVIMO_TEST_DATA_DIR, 0);
    setenv("TAVIMO_CONTENT", TAVIMO_CONTENT_PATH, 0);
    setenv("TAVIMO_BINARY", TAVIMO_BINARY_PATH, 0);
  }
};

const TestEnvironment gTestEnvironment;

}  // namespace
