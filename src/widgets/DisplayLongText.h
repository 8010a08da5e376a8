// Shows a text resource longer than one text object holds: the text is cut into pieces after
// a line feed once a piece has kPieceLength characters, and each piece gets its own copy of
// the template text under the root, which lays them out. Every piece is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace V_Module {

class DisplayLongText : public Platform::Behaviour {
 public:
  static constexpr size_t kPieceLength = 15000;

  std::string mTextFilePath;  // resource name of the text
  Platform::Ptr<Platform::Text> mTempTxtObj;
  Platform::Ptr<Platform::GameObject> mTextRoot;

  // The pieces of `text`: each closed after a line feed once it holds kPieceLength characters.
  static std::vector<std::string> CutLongStr(std::string_view text);
  const std::vector<Platform::Ptr<Platform::Text>>& Pieces() const { return pieces_; }

  std::string_view TypeName() const override { return "DisplayLongText"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Start() override;

 private:
  Platform::Text* AddPiece(const std::string& text);
  std::vector<Platform::Ptr<Platform::Text>> pieces_;
};

}  // namespace V_Module
