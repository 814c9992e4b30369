// The manifest built into qv42.exe, read back from the built program the way Windows reads it
// when it starts the program.

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
const wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
const wchar_t kSettings2017[] = L"http://schemas.microsoft.com/SMI/2017/WindowsSettings";

std::wstring ProgramPath() {
  std::string path = QV42_EXE;
  return std::wstring(path.begin(), path.end());
}

// The text of the program's manifest resource; empty when there is none.
std::string ManifestText() {
  HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!program) return {};
  std::string text;
  if (HRSRC found = FindResourceW(program, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
    if (HGLOBAL loaded = LoadResource(program, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(program, found));
    }
  }
  FreeLibrary(program);
  return text;
}

}  // namespace

TEST(ManifestTest, WindowsReadsGdiScalingAndNoDpiAwareness) {
  const std::wstring program = ProgramPath();
  ACTCTXW request{};
  request.cbSize = sizeof(request);
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = program.c_str();
  request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
  HANDLE context = CreateActCtxW(&request);
  ASSERT_NE(context, INVALID_HANDLE_VALUE) << "the manifest of qv42.exe does not parse";

  struct Case {
    const wchar_t* space;
    const wchar_t* name;
    const wchar_t* value;  // null: the setting must be absent
  };
  const Case cases[] = {
      // Text and lines drawn at the screen's resolution on a scaled screen.
      {kSettings2017, L"gdiScaling", L"true"},
      // DPI-unaware: the fixed pixel layout is scaled as a whole.
      {kSettings2005, L"dpiAware", nullptr},
      {kSettings2016, L"dpiAwareness", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
    wchar_t value[64] = {};
    SIZE_T written = 0;
    const BOOL found = QueryActCtxSettingsW(0, context, c.space, c.name, value, 64, &written);
    if (c.value) {
      ASSERT_TRUE(found) << "error " << GetLastError();
      EXPECT_STREQ(value, c.value);
    } else {
      EXPECT_FALSE(found) << "set to " << std::wstring(value).size() << " characters";
    }
  }
  ReleaseActCtx(context);
}

TEST(ManifestTest, KeepsCommonControlsAndTheUsersRights) {
  const std::string text = ManifestText();
  ASSERT_FALSE(text.empty()) << "qv42.exe has no manifest";
  EXPECT_NE(text.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
            std::string::npos);
  EXPECT_NE(text.find(R"(<requestedExecutionLevel level="asInvoker")"), std::string::npos);
  EXPECT_NE(
      text.find(
          R"(<gdiScaling xmlns="http://schemas.microsoft.com/SMI/2017/WindowsSettings">true</gdiScaling>)"),
      std::string::npos);
  for (const char* element : {"<dpiAware", "<dpiAwareness"})
    EXPECT_EQ(text.find(element), std::string::npos) << element;
}
