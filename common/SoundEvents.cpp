#include "common/SoundEvents.h"

#include <array>
#include <string>

#include "common/Settings.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/shell/Sound.h"

namespace sound {

const char* EventName(int event) {
  static const std::array<std::string, kEventCount> names = [] {
    const char* utf8[kEventCount] = {"起動時のｻｳﾝﾄﾞ",        "終了時のｻｳﾝﾄﾞ",
                                     "エラー時のｻｳﾝﾄﾞ",      "コピー開始時のｻｳﾝﾄﾞ",
                                     "コピー終了時のｻｳﾝﾄﾞ",  "コピー中止時のｻｳﾝﾄﾞ",
                                     "削除時のｻｳﾝﾄﾞ",        "ディレクトリ作成時のｻｳﾝﾄﾞ",
                                     "名前変更時のｻｳﾝﾄﾞ",    "バージョン情報時のｻｳﾝﾄﾞ",
                                     "ディスクフル時のｻｳﾝﾄﾞ"};
    std::array<std::string, kEventCount> out;
    for (int i = 0; i < kEventCount; ++i) out[i] = win::ToCp932(utf8[i]);
    return out;
  }();
  return event >= 0 && event < kEventCount ? names[event].c_str() : "";
}

}  // namespace sound

void PlaySoundEvent(int event) {
  std::string path = settings::String(settings::kSound, sound::EventName(event), "", 79);
  if (!path.empty()) sndPlaySound(path.c_str(), SND_ASYNC | SND_NODEFAULT);
}
