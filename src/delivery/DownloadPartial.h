// An entry button of a feature presented as a download: the first press fills a bar over
// mInterval seconds and marks the feature downloaded for good; later presses open its
// screen from a cached bundle. Subclasses name the flag, the screen and the events.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/UIEvent.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class DownloadPartial : public Platform::Behaviour {
 public:
  std::string abNames;  // logical name of the bundle holding the feature's screen
  Platform::Ptr<Platform::Button> mBtn;
  Platform::Ptr<Platform::GameObject> redPoint;
  Platform::Ptr<V_Module::Progress> progress;
  Platform::Ptr<Platform::GameObject> mDownloadIcon;
  Platform::Ptr<Platform::GameObject> mMask;
  float mInterval = 2;

  bool isDownload = false;
  float progressValue = 0;
  Platform::UIEvent<> OnDownload;
  Platform::UIEvent<> OnTimeout;  // never raised

  virtual void OnBtnClick();
  virtual void UpdateActive();
  void SetObjectsState(bool pointState, bool maskState, bool iconState);
  virtual void SetProgressActive(bool state);
  virtual void SetDownloadIconAcitve(bool state);
  void StartProgressRoutine();
  void StopPorgressRoutine();
  bool IsFilling() const { return fill_.IsRunning(); }

  virtual bool GetDownloadState();
  virtual void ShowPanel();
  virtual void SendAdjust() {}
  virtual void OnDownloadFunc();
  virtual void OnTimeoutFunc() {}

  std::string_view TypeName() const override { return "DownloadPartial"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Routine Fill();
  Platform::RoutineHandle fill_;
};

}  // namespace BINGO
