// The four downloadable features: the prize screen, the cash-out screen, the shop and the
// task list.
#pragma once

#include "delivery/DownloadPartial.h"

namespace BINGO {

class DownloadPartial_Prize : public DownloadPartial {
 public:
  std::string_view TypeName() const override { return "DownloadPartial_Prize"; }
  void ShowPanel() override;
  void SendAdjust() override;
  void OnDownloadFunc() override;
};

class DownloadPartial_Cash : public DownloadPartial {
 public:
  std::string_view TypeName() const override { return "DownloadPartial_Cash"; }
  // The cash-out screens open one another from the feature bundle.
  static void ConnectCashPanels();
  void Awake() override;
  bool GetDownloadState() override;
  void ShowPanel() override;
  void OnDownloadFunc() override;
};

class DownloadPartial_Shop : public DownloadPartial {
 public:
  std::string_view TypeName() const override { return "DownloadPartial_Shop"; }
  bool GetDownloadState() override;
  void ShowPanel() override;
  void SendAdjust() override;
  void OnDownloadFunc() override;
};

class DownloadPartial_Task : public DownloadPartial {
 public:
  std::string_view TypeName() const override { return "DownloadPartial_Task"; }
  bool GetDownloadState() override;
  void ShowPanel() override;
  void SendAdjust() override;
  void OnDownloadFunc() override;
};

}  // namespace BINGO
