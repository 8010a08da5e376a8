/*
 * Tests the audio manager over the shipped clips with a silent backend that records what was
 * started instead of playing it. Static AudioManager calls pick or create a pooled AudioSource for
 * a clip, and that player starts a voice on the backend, so results can be read from the pool,
 * from the player and from the backend's record. The backend and the preferences must be in place
 * before a manager is made, because it may start music and read its stored settings as it comes
 * up. The SDL mixer backend is tested on its own, without a manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "audio/AudioRegistration.h"
#include "audio/AudioSource.h"
#include "audio/SdlMixerBackend.h"
#include "audio/WavInfo.h"
#include <nlohmann/json.hpp>
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/AudioClip.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "support/GameHarness.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::StartEngine(BINGO_DATA_DIR);
    RegisterAudioComponents();
    // Preferences held in memory keep a mute stored by one test away from the next, and from disk.
    Platform::PlayerPrefs::OpenInMemory();
    auto backend = std::make_unique<SilentAudioBackend>();
    // The pointer is taken before the move, since the unique_ptr is empty afterwards. AudioBackend
    // then owns the object, so this pointer is good only until TearDown replaces the backend.
    silent = backend.get();
    AudioBackend::Set(std::move(backend));
    config = Platform::Resources::Load<AudioConfig>("Audios/AudioConfig");
    ASSERT_TRUE(config);
  }
  void TearDown() override {
    // The engine stops first, while the backend that its players' voices belong to is still set.
    TestSupport::StopEngine();
    AudioBackend::Set(nullptr);
    Platform::PlayerPrefs::Close();
  }

  AudioManager* MakeManager(bool playBgm = false) {
    auto* go = GameObject::Create("AudioManager");
    // The object stays inactive while it is filled in, so the manager wakes at the last SetActive
    // with its config and music flag already set.
    go->SetActive(false);
    auto* m = go->AddComponent<AudioManager>();
    m->mAudioConfig = config;
    m->mIsPlayBGMOnCreate = playBgm;
    go->SetActive(true);
    return m;
  }

  std::vector<AudioSource*> PlayersOf(AudioClipName name) {
    std::vector<AudioSource*> out;
    // Players are matched by the clip object itself, not by name, so this relies on the config
    // handing out the same object each time. The result keeps the pool's order, which lets tests
    // speak of the first and second player.
    auto clip = config->GetAudioClip(name);
    for (auto* p : AudioManager::allPlayer())
      if (p->clip == clip) out.push_back(p);
    return out;
  }

  SilentAudioBackend* silent = nullptr;
  std::shared_ptr<AudioConfig> config;
};

}  // namespace

TEST_F(AudioTest, EveryNameHasAClipAndEveryBallACallOut) {
  for (AudioClipName name : AllAudioClipNames()) {
    if (name == AudioClipName::Null) continue;
    auto clip = config->GetAudioClip(name);
    ASSERT_TRUE(clip) << ToString(name);
    // A file whose length cannot be read counts as 0 and fails the check along with clips that are
    // too short.
    EXPECT_GT(WavLength(clip->encoded()).value_or(0), 0.03) << ToString(name);
  }
  EXPECT_GT(WavLength(config->GetAudioClip(AudioClipName::BGM)->encoded()).value_or(0), 5.0);
  // The call-outs are loaded by number from their own folder and are not part of the config table,
  // so the loop above does not cover them.
  for (int n = 1; n <= 75; ++n) {
    auto clip = Platform::Resources::Load<Platform::AudioClip>("Audios/BallNum/" + std::to_string(n));
    ASSERT_TRUE(clip) << n;
    EXPECT_GT(WavLength(clip->encoded()).value_or(0), 0.4) << n;  // a spoken letter and number
  }
}

TEST_F(AudioTest, AFinishedPlayerIsReusedOnlyForItsOwnClip) {
  MakeManager();
  AudioManager::PlayAudio(AudioClipName::ClickButton, false);
  // The first player is still busy, so the second request has to get a player of its own.
  AudioManager::PlayAudio(AudioClipName::ClickButton, false);
  auto clicks = PlayersOf(AudioClipName::ClickButton);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_NE(clicks[0], clicks[1]);
  EXPECT_TRUE(clicks[0]->isPlaying());

  AudioManager::PlayAudio(AudioClipName::NumberChange, false);
  Application::RunFor(0.5);  // every one of them has finished
  ASSERT_FALSE(clicks[0]->isPlaying());
  ASSERT_FALSE(clicks[1]->isPlaying());

  // Both click players are idle now. The next request must take the first of them and leave the
  // pool at its size.
  const size_t pool = AudioManager::allPlayer().size();
  AudioManager::PlayAudio(AudioClipName::ClickButton, false);
  EXPECT_EQ(AudioManager::allPlayer().size(), pool);
  EXPECT_TRUE(clicks[0]->isPlaying());
  EXPECT_FALSE(clicks[1]->isPlaying());

  // The idle NumberChange player is not taken for another clip.
  AudioManager::PlayAudio(AudioClipName::PlayButton, false);
  EXPECT_EQ(AudioManager::allPlayer().size(), pool + 1);
  // Five starts in all: ClickButton twice, NumberChange, ClickButton again on a reused player, and
  // PlayButton.
  ASSERT_EQ(silent->played().size(), 5u);
  EXPECT_EQ(silent->played().back().clip, "Audios/Clips/PlayButton");
}

TEST_F(AudioTest, MusicAndEffectsMuteSeparatelyAndTheGlobalMuteCoversBoth) {
  MakeManager();
  // The mute is set before the music starts, so a new player has to pick up the current setting.
  AudioManager::MuteMusic(true);
  AudioManager::PlayAudio(AudioClipName::GameBGM, true);
  AudioManager::PlayAudio(AudioClipName::TurnBGM, false);  // an effect despite its name
  AudioManager::PlayAudioBall(42);
  auto* music = PlayersOf(AudioClipName::GameBGM).at(0);
  auto* turn = PlayersOf(AudioClipName::TurnBGM).at(0);
  EXPECT_TRUE(music->mute());
  EXPECT_FALSE(turn->mute());
  // The mute flag alone is not proof of silence, so the volume that reached the backend is checked
  // too.
  EXPECT_EQ(silent->VolumeOf(music->voice()), 0.f);
  EXPECT_EQ(silent->VolumeOf(turn->voice()), 1.f);
  EXPECT_EQ(silent->played().back().clip, "Audios/BallNum/42");

  AudioManager::MuteSound(true);
  EXPECT_TRUE(turn->mute());
  AudioManager::MuteMusic(false);
  EXPECT_FALSE(music->mute());
  // The volume comes back as 1, so muting must not overwrite the player's own volume.
  EXPECT_EQ(silent->VolumeOf(music->voice()), 1.f);

  // At this point effects are muted and music is not. The global mute lies over both settings,
  // also for a clip started under it, and once lifted each player goes back to its own setting.
  AudioManager::SetAudioMute(true);
  AudioManager::PlayAudio(AudioClipName::Bingo, false);
  for (auto* p : AudioManager::allPlayer()) EXPECT_TRUE(p->mute());
  AudioManager::SetAudioMute(false);
  EXPECT_FALSE(music->mute());
  EXPECT_TRUE(turn->mute());  // the effects are still muted by their own setting
}

TEST_F(AudioTest, TransitFadesAndStopsWhateverTheTarget) {
  MakeManager();
  // A fade ends in a stop even when the target is still audible, which is why 0.5 is tried as well
  // as 0.
  for (float target : {0.f, 0.5f}) {
    AudioManager::PlayAudio(AudioClipName::TurnBGM, false);
    // In the second pass the first pass has already left a player behind, so the one that is
    // playing is looked up instead of taking the first.
    AudioSource* turn = nullptr;
    for (auto* p : PlayersOf(AudioClipName::TurnBGM))
      if (p->isPlaying()) turn = p;
    ASSERT_TRUE(turn);
    AudioManager::ChangeSoundVolumnTransit(AudioClipName::TurnBGM, target, 3);
    // Halfway through the 3 s fade the volume must lie strictly between the target and 1. The
    // second run brings the total to 3.1 s, just past the end.
    Application::RunFor(1.5);
    EXPECT_TRUE(turn->isPlaying()) << target;
    EXPECT_LT(turn->volume(), 1.f);
    EXPECT_GT(turn->volume(), target);
    Application::RunFor(1.6);
    EXPECT_FALSE(turn->isPlaying()) << target;
    EXPECT_FLOAT_EQ(turn->volume(), target);
  }
}

TEST_F(AudioTest, VolumeAndStopReachOnlyAPlayingClip) {
  MakeManager();
  AudioManager::PlayAudio(AudioClipName::TurnBGM, false);
  AudioManager::PlayAudio(AudioClipName::TurnBGM, false);
  auto turns = PlayersOf(AudioClipName::TurnBGM);
  // Two players hold the same clip and both are playing. The change reaches only the first in the
  // pool, and the second keeps its volume of 1. StopAudio below picks in the same way.
  AudioManager::ChangeSoundVolumn(AudioClipName::TurnBGM, 0.25f);
  EXPECT_FLOAT_EQ(turns[0]->volume(), 0.25f);
  EXPECT_FLOAT_EQ(turns[1]->volume(), 1.f);
  AudioManager::StopAudio(AudioClipName::TurnBGM);
  EXPECT_FALSE(turns[0]->isPlaying());
  EXPECT_TRUE(turns[1]->isPlaying());
  AudioManager::StopAudio(AudioClipName::Bingo);  // not playing: nothing happens
  EXPECT_TRUE(turns[1]->isPlaying());
}

TEST_F(AudioTest, AMissingRecordLogsAndPlaysNothing) {
  std::vector<std::string> errors;
  // Only errors are collected, so other log lines cannot upset the exact comparison. The sink
  // refers to a local vector, so it is removed before the test returns.
  Platform::Log::AddSink([&](Platform::Log::Level level, const std::string& text) {
    if (level == Platform::Log::Level::Error) errors.push_back(text);
  });
  auto* m = MakeManager();
  // An empty table makes the lookup fail for a name that the shipped config does have.
  m->mAudioConfig = std::make_shared<AudioConfig>();
  AudioManager::PlayAudio(AudioClipName::SwapCard, false);
  Platform::Log::ClearSinks();
  EXPECT_EQ(errors, std::vector<std::string>{"[AudioConfig]data not found! name: SwapCard"});
  EXPECT_TRUE(silent->played().empty());
}

TEST_F(AudioTest, StartUpAppliesTheStoredSettingsAndKeepsTheFirstManager) {
  // Stored before the manager is made, because it is read at start-up. The 0 comes out as muted
  // effects, while the music keeps playing unmuted.
  Platform::PlayerPrefs::SetInt("IsSoundOn_A", 0);
  auto* first = MakeManager(true);
  auto* bgm = PlayersOf(AudioClipName::BGM).at(0);
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_TRUE(bgm->loop);
  // A Ptr tests false once its object is destroyed, where a raw pointer would dangle. The step
  // lets the surplus manager's removal take effect before the check.
  Platform::Ptr<GameObject> second = MakeManager()->gameObject();
  Application::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_TRUE(AudioManager::isMuteSound());
  EXPECT_FALSE(AudioManager::isMuteMusic());
  EXPECT_FALSE(bgm->mute());
}

TEST(AudioConfigTable, UnknownClipNamesAndBrokenWavFilesAreErrors) {
  EXPECT_THROW(AudioConfig::FromJson(nlohmann::json::parse(R"({"audioDatas":[{"audioClipName":"Nope"}]})")),
               std::runtime_error);
  // Has the right marks, but the text ends straight after the word data, where the chunk's size
  // should follow. The reader must return no length rather than a made-up one.
  const std::string text = "RIFF....WAVEdata";
  EXPECT_FALSE(WavLength(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

TEST(SdlMixerBackendTest, PlaysStopsAndChangesVolumeOnAMixerChannel) {
  // SDL reads this variable when it opens audio, so it is set before Open. The dummy driver needs
  // no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = SdlMixerBackend::Open();
  if (!backend) GTEST_SKIP() << "no SDL audio driver";
  // No engine is started in this test, so the resource folder is set here and reset at the end by
  // hand.
  Platform::Resources::SetFolder(BINGO_DATA_DIR);
  auto clip = Platform::Resources::Load<Platform::AudioClip>("Audios/Clips/TurnBGM");
  ASSERT_TRUE(clip);
  // Play returns 0 when a clip cannot be started, as the broken clip below shows, so a real voice
  // must be something else.
  const int a = backend->Play(clip, false, 1);
  const int b = backend->Play(clip, true, 0.5f);
  ASSERT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(backend->IsPlaying(a));
  // A volume of 0 does not end a voice: the looping one must still be playing after the other is
  // stopped.
  backend->SetVolume(b, 0);
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));
  auto broken = std::make_shared<Platform::AudioClip>("broken", std::vector<uint8_t>{1, 2, 3});
  EXPECT_EQ(backend->Play(broken, false, 1), 0);
  Platform::Resources::Reset();
}

// A long run keeps a bounded record: the latest starts, and the count of all of them.
TEST_F(AudioTest, TheSilentRecordKeepsTheLatestStartsAndCountsThemAll) {
  MakeManager();
  // The count is taken as a baseline, so anything started before the loop does not matter.
  const size_t before = silent->playedCount();
  // Enough starts to pass the kept amount several times over, with 3 extra so that the total is
  // not a round multiple of it.
  const size_t plays = 5 * SilentAudioBackend::kRecordKept + 3;
  // The remainder runs from 0 to 74, so adding 1 gives balls 1 to 75, the ones that have clips.
  for (size_t i = 0; i < plays; ++i) AudioManager::PlayAudioBall(1 + static_cast<int>(i % 75));
  EXPECT_EQ(silent->playedCount(), before + plays);
  // The record may grow past the kept amount before it is cut back, so its size is checked as a
  // range: at least that amount and less than twice it.
  EXPECT_GE(silent->played().size(), SilentAudioBackend::kRecordKept);
  EXPECT_LT(silent->played().size(), 2 * SilentAudioBackend::kRecordKept);
  // The last index is plays - 1. If the kept amount were 100, there would be 503 plays, 502 % 75
  // is 52, and the last ball would be 53.
  EXPECT_EQ(silent->played().back().clip, "Audios/BallNum/" + std::to_string(1 + (plays - 1) % 75));
}
