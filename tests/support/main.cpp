#include <gmock/gmock.h>

// The build names the function of the layer under test.
void REGISTER_TYPES();

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  REGISTER_TYPES();
  return RUN_ALL_TESTS();
}
