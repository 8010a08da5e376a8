/*
 * Loads a text resource and spreads it over several text objects under one root. Start drives the
 * work: it hides the template, loads the asset, has CutLongStr cut the text and AddPiece build one
 * object per piece, then rebuilds the root's layout.
 */
#include "widgets/DisplayLongText.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/system/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace V_Module {

using namespace Platform;

void DisplayLongText::Fields(FieldVisitor& v) {
  v.Field("mTextFilePath", mTextFilePath);
  v.Field("mTempTxtObj", mTempTxtObj);
  v.Field("mTextRoot", mTextRoot);
}

// Size is counted in bytes, and a cut waits for the next line feed, so a piece can exceed
// kPieceLength: a line feed as byte 14,999 does not close it, one as byte 15,000 does. Cutting
// after a line feed also keeps UTF-8 characters whole. Joined in order, the pieces give back the
// text.
std::vector<std::string> DisplayLongText::CutLongStr(std::string_view text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    piece += c;
    if (c == '\n' && piece.size() >= kPieceLength) pieces.push_back(std::exchange(piece, {}));
  }
  // The remainder needs no minimum length; when the last cut fell on the text's end there is none,
  // and no empty piece is added.
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// Reads the template and root unchecked, so it relies on the test at the top of Start. The name
// takes the count before the piece is stored: Piece0, Piece1 and so on.
Text* DisplayLongText::AddPiece(const std::string& text) {
  const Text& model = *mTempTxtObj;
  GameObject* object = GameObject::Create("Piece" + std::to_string(pieces_.size()), mTextRoot.Get());
  object->transform().sizeDelta = model.transform().sizeDelta;
  auto* piece = object->AddComponent<Text>();
  piece->font = model.font;
  piece->fontSize = model.fontSize;
  piece->color = model.color;
  piece->alignment = model.alignment;
  piece->lineSpacing = model.lineSpacing;
  piece->raycastTarget = false;
  piece->text = text;
  pieces_.emplace_back(piece);
  return piece;
}

void DisplayLongText::Start() {
  if (!mTempTxtObj || !mTextRoot) return;
  // Hidden before loading, so the placeholder does not show even when the load fails.
  mTempTxtObj->gameObject()->SetActive(false);
  std::shared_ptr<TextAsset> asset;
  try {
    asset = Resources::Load<TextAsset>(mTextFilePath);
  } catch (const std::exception& e) {
    Log::Error("DisplayLongText: {}", e.what());
  }
  if (!asset) return;
  const auto pieces = CutLongStr(asset->text());
  for (const auto& text : pieces) AddPiece(text);
  if (auto* group = mTextRoot->GetComponent<LayoutGroup>()) group->Rebuild();
}

}  // namespace V_Module
