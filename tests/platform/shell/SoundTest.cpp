#include "platform/win/shell/Sound.h"

#include "tests/platform/shell/TempDrive.h"

namespace {
struct FakePlayer : win::SoundPlayer {
  std::vector<std::string> played;
  int stops = 0;
  bool Play(const std::string& hostPath, bool) override {
    played.push_back(hostPath);
    return true;
  }
  void StopAll() override { ++stops; }
};
}  // namespace

TEST_F(TempDriveTest, SoundsAreResolvedRecordedAndOverlapOnlyWithNoStop) {
  std::filesystem::create_directories(root_ / "c" / "snd");
  std::ofstream(root_ / "c" / "snd" / "beep.wav") << "RIFF";
  FakePlayer player;
  win::SetSoundPlayer(&player);
  win::ClearRecordedSounds();

  EXPECT_TRUE(sndPlaySound("C:\\SND\\BEEP.WAV", SND_ASYNC | SND_NODEFAULT));
  EXPECT_EQ(player.stops, 1);  // a new sound cuts the one playing
  EXPECT_TRUE(sndPlaySound("c:\\snd\\beep.wav", SND_ASYNC | SND_NODEFAULT | SND_NOSTOP));
  EXPECT_EQ(player.stops, 1);  // ... unless it is asked not to
  EXPECT_FALSE(sndPlaySound("C:\\SND\\NONE.WAV", SND_ASYNC | SND_NODEFAULT));
  EXPECT_TRUE(sndPlaySound(nullptr, 0));

  const auto& rec = win::RecordedSounds();
  ASSERT_EQ(rec.size(), 4u);
  EXPECT_EQ(rec[0].hostPath, (root_ / "c" / "snd" / "beep.wav").string());
  EXPECT_EQ(rec[1].flags, static_cast<UINT>(SND_ASYNC | SND_NODEFAULT | SND_NOSTOP));
  EXPECT_EQ(rec[2].dosPath, "C:\\SND\\NONE.WAV");
  EXPECT_FALSE(rec[2].played);
  EXPECT_TRUE(rec[3].dosPath.empty());
  EXPECT_EQ(player.played.size(), 2u);
  win::SetSoundPlayer(nullptr);
}
