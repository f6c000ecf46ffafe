#include "platform/win/shell/Module.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
int Five() {
  return 5;
}
int Six() {
  return 6;
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::ResetModules();
    win::RegisterModule("VELDIX.DLL", {{5, "DllDrawBitmap", reinterpret_cast<FARPROC>(&Five)},
                                       {6, nullptr, reinterpret_cast<FARPROC>(&Six)}});
  }
  void TearDown() override { win::ResetModules(); }
};
}  // namespace

TEST_F(ModuleTest, LoadsByFileNameFromAnyPathAndFindsByOrdinalAndName) {
  HINSTANCE h = LoadLibrary("C:\\WINDOWS\\veldix.dll");
  ASSERT_GE(HandleValue(h), 32u);
  EXPECT_EQ(win::ProcAs<int (*)()>(GetProcAddress(h, MAKEINTRESOURCE(5)))(), 5);
  EXPECT_EQ(win::ProcAs<int (*)()>(GetProcAddress(h, MAKEINTRESOURCE(6)))(), 6);
  EXPECT_EQ(win::ProcAs<int (*)()>(GetProcAddress(h, "DllDrawBitmap"))(), 5);
  EXPECT_EQ(GetProcAddress(h, MAKEINTRESOURCE(7)), nullptr);
  EXPECT_EQ(GetProcAddress(h, "Missing"), nullptr);
  EXPECT_TRUE(FreeLibrary(h));
}

TEST_F(ModuleTest, UnknownModuleGivesFileNotFoundAndFreedHandleIsInvalid) {
  EXPECT_EQ(HandleValue(LoadLibrary("network.drv")), 2u);
  EXPECT_EQ(HandleValue(LoadLibrary("")), 2u);
  HINSTANCE a = LoadLibrary("VELDIX.DLL");
  HINSTANCE b = LoadLibrary("veldix.dll");
  EXPECT_EQ(a, b);  // one instance, counted twice
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_NE(GetProcAddress(b, MAKEINTRESOURCE(5)), nullptr);
  EXPECT_TRUE(FreeLibrary(b));
  EXPECT_EQ(GetProcAddress(a, MAKEINTRESOURCE(5)), nullptr);
  EXPECT_FALSE(FreeLibrary(a));
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0u);
  EXPECT_EQ(SetErrorMode(0), static_cast<UINT>(SEM_FAILCRITICALERRORS));
}

namespace {
std::vector<int> g_exits;
int Exit(int exitType) {
  g_exits.push_back(exitType);
  return 1;
}
}  // namespace

TEST_F(ModuleTest, TheExitProcedureRunsWhenTheLastLoadIsFreed) {
  win::RegisterModule("LHA.DLL", {{1, "LhaCommand", reinterpret_cast<FARPROC>(&Five)},
                                  {0, "WEP", reinterpret_cast<FARPROC>(&Exit)}});
  g_exits.clear();
  HINSTANCE a = LoadLibrary("LHA.DLL");
  HINSTANCE b = LoadLibrary("LHA.DLL");
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_TRUE(g_exits.empty()) << "still loaded once";
  EXPECT_TRUE(FreeLibrary(b));
  EXPECT_EQ(g_exits, std::vector<int>{WEP_FREE_DLL});
  EXPECT_FALSE(FreeLibrary(b));
  EXPECT_EQ(g_exits.size(), 1u);
  // A module without one is freed all the same.
  EXPECT_TRUE(FreeLibrary(LoadLibrary("VELDIX.DLL")));
  // One still loaded at the end ends with the system.
  LoadLibrary("LHA.DLL");
  win::ResetModules();
  EXPECT_EQ(g_exits, (std::vector<int>{WEP_FREE_DLL, WEP_SYSTEM_EXIT}));
}
