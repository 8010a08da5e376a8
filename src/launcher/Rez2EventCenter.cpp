/*
 * Owns the single event table and the parts of the event center that need no template parameters.
 */
#include "launcher/Rez2EventCenter.h"

namespace Rez2 {

std::string detail::Format(std::string text, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string slot = "{";
    slot += std::to_string(i);
    slot += '}';
    // The search resumes behind the inserted text. If the argument for {0} is itself "{0}",
    // starting again at the same position would find it forever.
    for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + args[i].size()))
      text.replace(at, slot.size(), args[i]);
  }
  return text;
}

std::map<std::string, std::unique_ptr<detail::ChainBase>>& Rez2EventCenter::Table() {
  // Built on the first call, so static initialisers elsewhere can already use the table.
  static std::map<std::string, std::unique_ptr<detail::ChainBase>> table;
  return table;
}

void Rez2EventCenter::OnListenRemove(const std::string& eventType) {
  auto it = Table().find(eventType);
  if (it != Table().end() && (!it->second || it->second->Empty())) Table().erase(it);
}

bool Rez2EventCenter::HasListeners(const std::string& eventType) {
  auto it = Table().find(eventType);
  return it != Table().end() && it->second && !it->second->Empty();
}

void Rez2EventCenter::Clear() { Table().clear(); }

}  // namespace Rez2
