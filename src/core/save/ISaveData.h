// A saved record: InitData sets every field to its default.
#pragma once

namespace BINGO {

class ISaveData {
 public:
  virtual ~ISaveData() = default;
  virtual void InitData() = 0;
};

}  // namespace BINGO
