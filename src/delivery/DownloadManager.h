// The game's start-up loading, run while the loading screen shows: the tables, the manifest
// and the changed bundles from the packaged content into the cache, the SDKs, the code
// modules, bundles and start-up objects of the init file, and at last the loading screen's
// completion. Also the per-file download progress and the promoted sibling apps.
//
// Content the game cannot start without (the built-in tables, a readable manifest, the init
// file, every start-up object it names, the loading screen) stops the sequence with a
// LoadingFailure; its retry runs the sequence again, the SDKs and analytics once per process.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "basics/SceneSingleton.h"
#include "delivery/InitFile.h"
#include "delivery/PromationData.h"
#include "launcher/Rez2ConfigTables.h"
#include "launcher/Rez2EventCenter.h"
#include "platform/engine/Routine.h"

namespace BINGO {

class DownloadManager : public Module_Singleton::PersistentSingleton<DownloadManager> {
 public:
  static constexpr const char* TimeoutTip = "Network connection timeout...";
  // Attempts and pauses of the retried downloads.
  static constexpr int ConfigAttempts = 3;
  static constexpr double ConfigRetrySeconds = 0.3;
  static constexpr int ManifestAttempts = 4;
  static constexpr int ManifestRetryFrames = 3;
  static constexpr int BundleAttempts = 3;
  // How often the update step runs before the sequence goes on with the cached bundles.
  static constexpr int UpdateRounds = 3;
  // How long the end of the sequence waits for the loading screen.
  static constexpr double LoadingScreenWaitSeconds = 30;

  // Set in the scene: the game tables to fetch, in order, and the templates of the manager
  // objects created once the tables and SDKs are ready.
  std::vector<std::string> mConfigNames;
  std::vector<std::string> instantiates;

  bool IsGameA() const { return isGameA_; }
  bool IsLoaderSceneEnd() const { return isLoaderSceneEnd_; }
  bool ManifestWin() const { return manifestWin_; }
  bool IsShowPromation() const { return isShowPromation_; }
  float GetRewardTimer() const { return rewardTimer; }
  // For code modules, which own these flags (the sequence never changes them).
  void SetIsGameA(bool value) { isGameA_ = value; }
  void SetIsLoaderSceneEnd(bool value) { isLoaderSceneEnd_ = value; }
  void SetIsShowPromation(bool value) { isShowPromation_ = value; }
  static std::string NormalWheelConfigName() { return "NormalWheelConfig_A"; }

  float rewardTimer = 30;
  std::map<std::string, float> progressDic;
  std::map<std::string, bool> downloadState;

  // The whole sequence, started by the component itself.
  Platform::Task<void> LoadGame();
  Platform::Task<void> LoadB();
  Platform::Task<void> DownloadConfigs();
  // One configuration file with retries; a copy that does not decipher counts as a failure
  // and the older cached copy is put back.
  Platform::Task<bool> DownloadFileConfig(std::string filename);
  Platform::Task<bool> SyncDownloadManifest();
  Platform::Task<bool> SyncDownloadAssetBundle(std::string filename);
  // The second form of the init step (bundle "init", text "init.json"); not used by LoadGame.
  Platform::Task<void> InitializeAbPackageInitTemplates();
  // Fills the table from the stored launch configuration and sets rewardTimer from
  // "推广强离线时间". Throws when the row is missing or the table cannot be read.
  void LoadLaunchConfig(Rez2::LaunchConfig& launchConfig);

  bool Exists(const std::string& fileName) const;
  bool ShowGameTipTimeout(bool state) const;

  void DownloadManifestProgressEvent(const std::string& key, float progress);
  float GetProgress(const std::string& key) const;
  // 0 when nothing has been recorded.
  float GetAllProgress() const;
  // 0 for an empty list.
  float GetProgressByList(const std::vector<std::string>& list) const;
  bool GetStateByKey(const std::string& key) const;

  // Throws std::invalid_argument when a name occurs twice.
  void SetConfigNames(const std::vector<std::string>& names);
  std::vector<std::string> ConfigNames() const { return mConfigNames; }

  std::vector<std::shared_ptr<PromationData>> PromationDatas() const { return promationDatas_; }
  std::vector<std::shared_ptr<PromationData>>& promationDatas() { return promationDatas_; }
  // Loads the cached icon into data->sprite and reports it; tries again a second later while
  // it is not there. ReDownloadIcon fetches it first, again a second later on failure.
  void GetIcon(std::shared_ptr<PromationData> data, std::function<void(bool)> setIconActive);
  void ReDownloadIcon(std::shared_ptr<PromationData> data, std::function<void(bool)> setIconActive);

  // The init file read by the init step, once it has been read.
  const std::optional<InitFile>& initFile() const { return initFile_; }
  // The run of LoadGame has called SetValue(1) on the loading screen.
  bool isFinished() const { return finished_; }
  // How many runs of the sequence have started (the first, then one per retry).
  int runs() const { return runs_; }

  std::string_view TypeName() const override { return "DownloadManager"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One run of LoadGame; an exception that escapes it is a loading failure too.
  Platform::Task<void> Run();
  // Reports the failure with a retry that runs the sequence again.
  void Fail(const std::string& cause);
  // False (after Fail) when the init file cannot be read.
  Platform::Task<bool> DownloadInit();
  Platform::Task<void> DownloadUpdateList();
  void LoadCodeModules();
  void LoadContentBundles();
  // False (after Fail) when a start-up object cannot be created; those created stay.
  bool CreateInitObjects();
  // False (after Fail) when the table holder has no tables and cannot load its built-in rows.
  bool HasTables();
  void ApplyTables();
  // Steps 6 to 12 of LoadGame: the SDKs, the start-up objects of the scene, the open-game event.
  Platform::Task<void> StartServices();
  Platform::Task<void> InitAdSdk();
  Platform::Routine IconRoutine(std::shared_ptr<PromationData> data, std::function<void(bool)> setIconActive,
                                bool downloadFirst);

  bool isGameA_ = true;
  bool isLoaderSceneEnd_ = false;
  bool manifestWin_ = false;
  bool isShowPromation_ = false;
  bool finished_ = false;
  bool started_ = false;
  bool servicesStarted_ = false;
  int runs_ = 0;
  // Why the last manifest fetch could not use the body it read (empty after a success).
  std::string manifestProblem_;
  std::set<std::string> modulesRun_;
  std::set<std::string> initObjectsCreated_;
  std::vector<std::shared_ptr<PromationData>> promationDatas_;
  std::map<std::string, Platform::TaskRun<bool>> tableStates_;
  std::optional<InitFile> initFile_;
  Rez2::Rez2EventCallBack<std::string, float> progressListener_;
};

}  // namespace BINGO
