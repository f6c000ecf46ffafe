#include "tests/ops/CopyCommandFixture.h"

#include "app/TMainFrame.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TProgressLine.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/PlatformResources.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Sound.h"

namespace opstest {

bool LoggedStep::Step(CopyRun& run, short* result) {
  bool stepped = m_inner->Step(run, result);
  if (stepped && run.Progress()) {
    m_log->results.push_back(*result);
    m_log->fileLines.push_back(win::ToUtf8(run.Progress()->Line(2)->Text()));
    char caption[128] = {};
    GetWindowText(run.Progress()->HWindow, caption, sizeof caption);
    m_log->captions.push_back(win::ToUtf8(caption));
  }
  return stepped;
}

void LoggedStep::Finished(CopyRun& run) {
  m_inner->Finished(run);
  m_log->finished = true;
}

TMainFrame* FrameOf(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner) owner = GetParent(dialog);
  return dynamic_cast<TMainFrame*>(TWindow::FromHandle(owner));
}

void CopyCommandTest::SetUp() {
  CopyFixture::SetUp();
  Setting("Level", "8");
  Write("C:\\W\\START.WAV", "RIFF");
  Write("C:\\W\\ERROR.WAV", "RIFF");
  Write("C:\\W\\MKDIR.WAV", "RIFF");
  Setting("コピー開始時のｻｳﾝﾄﾞ", "C:\\W\\START.WAV", "NUVW Sound");
  Setting("エラー時のｻｳﾝﾄﾞ", "C:\\W\\ERROR.WAV", "NUVW Sound");
  Setting("ディレクトリ作成時のｻｳﾝﾄﾞ", "C:\\W\\MKDIR.WAV", "NUVW Sound");
  win::ClearRecordedSounds();
}

void CopyCommandTest::ChooseDrive(char letter) {
  win::test::OnModalDialog({24, ""}, [letter](const win::test::ModalInfo& d) {
    std::vector<std::string> items = win::test::ListItems(d.dialog, 25);
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == std::string(1, letter))
        win::test::SelectListItem(d.dialog, 25, static_cast<int>(i));
    win::test::PressButton(d.dialog, IDOK);
  });
}

int CopyCommandTest::RowOf(TMainFrame& frame, const std::string& below) {
  DriveTree& tree = frame.Tree();
  for (int i = 0; i < tree.Count() - 1; ++i)
    if (tree.PathOf(i) == below) return i;
  return -1;
}

void CopyCommandTest::ChooseTarget(const std::string& below, std::function<void(HWND)> extra,
                                   bool cancel) {
  win::test::OnModalDialog({0, win::ToCp932("コピー先ディレクトリ選択")},
                           [below, extra, cancel](const win::test::ModalInfo& d) {
                             TMainFrame* frame = FrameOf(d.dialog);
                             ASSERT_NE(frame, nullptr);
                             int row = RowOf(*frame, below);
                             ASSERT_GE(row, 0) << below;
                             win::test::SelectListItem(d.dialog, 21, row);
                             if (extra) extra(d.dialog);
                             win::test::PressButton(d.dialog, cancel ? IDCANCEL : IDOK);
                           });
}

void CopyCommandTest::OnClosing(std::string* text) {
  win::test::OnModalDialog({0, win::ToCp932("コピー終了"), true},
                           [text](const win::test::ModalInfo& d) {
                             *text = win::ToUtf8(d.text);
                             win::test::PressButton(d.dialog, IDOK);
                           });
}

void CopyCommandTest::OnError(std::string* text) {
  win::test::OnModalDialog({0, win::ToCp932("エラー"), true},
                           [text](const win::test::ModalInfo& d) {
                             *text = win::ToUtf8(d.text);
                             win::test::PressButton(d.dialog, IDOK);
                           });
}

std::string CopyCommandTest::Act(std::function<void(TMainFrame&)> act) {
  win::test::OnModalDialog({4, ""}, [act](const win::test::ModalInfo& d) {
    TMainFrame* frame = FrameOf(d.dialog);
    ASSERT_NE(frame, nullptr);
    static std::function<void()> pending;
    pending = [frame, act] { act(*frame); };
    SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT id, DWORD) {
      KillTimer(nullptr, id);
      std::function<void()> run = std::move(pending);
      pending = nullptr;
      if (run) run();
    });
    win::test::PressButton(d.dialog, IDOK);
  });
  return "command 103";
}

std::vector<std::string> CopyCommandTest::Sounds() const {
  std::vector<std::string> out;
  for (const auto& s : win::RecordedSounds()) out.push_back(s.dosPath.substr(5));
  return out;
}

void CopyCommandTest::OnInput(const std::string& text, std::vector<Asked>* asked, bool cancel) {
  win::test::OnModalDialog({32514, ""}, [text, asked, cancel](const win::test::ModalInfo& d) {
    if (asked) {
      Asked a;
      a.prompt = win::ToUtf8(win::test::ItemText(d.dialog, win::dlg::kInputPromptId));
      TMainFrame* frame = FrameOf(d.dialog);
      if (frame && frame->Run().Progress()) {
        char caption[128] = {};
        GetWindowText(frame->Run().Progress()->HWindow, caption, sizeof caption);
        a.caption = win::ToUtf8(caption);
      }
      asked->push_back(a);
    }
    win::test::SetItemText(d.dialog, win::dlg::kInputEditId, win::ToCp932(text));
    win::test::PressButton(d.dialog, cancel ? IDCANCEL : IDOK);
  });
}

}  // namespace opstest
