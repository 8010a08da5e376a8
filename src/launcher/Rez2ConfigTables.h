// The four launcher tables: promoted apps, launch switches, SDK tokens and content hosting.
#pragma once

#include <string>

#include "launcher/Rez2Table.h"

namespace Rez2 {

// Describes the launcher tables as row structs plus typed lookups over Rez2Table. A row struct
// holds its cells as strings and lists them in Columns as member pointers; the table classes pass
// such a pointer to FindBy or FindAllBy to say which column to search. A new column therefore
// needs a field, a Columns entry and, if it is to be searched, its finders.
struct FamilyConfigRow {
  std::string 名字, 地址, Icon, 类型, 数值, 描述;
  static constexpr std::string FamilyConfigRow::*Columns[] = {
      &FamilyConfigRow::名字, &FamilyConfigRow::地址, &FamilyConfigRow::Icon,
      &FamilyConfigRow::类型, &FamilyConfigRow::数值, &FamilyConfigRow::描述};
};

class FamilyConfig : public Rez2Table<FamilyConfigRow> {
 public:
  // The member pointer fixes the column at compile time, so a misspelt name does not build. The
  // auto return type is whatever FindBy gives.
  auto Find_名字(const std::string& find) const { return FindBy(&Row::名字, find); }
  auto Find_地址(const std::string& find) const { return FindBy(&Row::地址, find); }
  auto Find_Icon(const std::string& find) const { return FindBy(&Row::Icon, find); }
  auto Find_类型(const std::string& find) const { return FindBy(&Row::类型, find); }
  auto Find_数值(const std::string& find) const { return FindBy(&Row::数值, find); }
  auto Find_描述(const std::string& find) const { return FindBy(&Row::描述, find); }
  auto FindAll_名字(const std::string& find) const { return FindAllBy(&Row::名字, find); }
  auto FindAll_地址(const std::string& find) const { return FindAllBy(&Row::地址, find); }
  auto FindAll_Icon(const std::string& find) const { return FindAllBy(&Row::Icon, find); }
  auto FindAll_类型(const std::string& find) const { return FindAllBy(&Row::类型, find); }
  auto FindAll_数值(const std::string& find) const { return FindAllBy(&Row::数值, find); }
  auto FindAll_描述(const std::string& find) const { return FindAllBy(&Row::描述, find); }
};

// The key/value shape of the other three tables.
struct KeyValueRow {
  // Rez2ConfigTool looks rows up by 参数 and returns 数值.
  std::string 参数, 数值, 说明;
  static constexpr std::string KeyValueRow::*Columns[] = {&KeyValueRow::参数, &KeyValueRow::数值,
                                                          &KeyValueRow::说明};
};

class KeyValueConfig : public Rez2Table<KeyValueRow> {
 public:
  auto Find_参数(const std::string& find) const { return FindBy(&Row::参数, find); }
  auto Find_数值(const std::string& find) const { return FindBy(&Row::数值, find); }
  auto Find_说明(const std::string& find) const { return FindBy(&Row::说明, find); }
  auto FindAll_参数(const std::string& find) const { return FindAllBy(&Row::参数, find); }
  auto FindAll_数值(const std::string& find) const { return FindAllBy(&Row::数值, find); }
  auto FindAll_说明(const std::string& find) const { return FindAllBy(&Row::说明, find); }
};

// Separate types without members of their own: a pointer meant for one table cannot be given
// another by mistake, while the finders stay shared.
class LaunchConfig : public KeyValueConfig {};
class SDKTokenConfig : public KeyValueConfig {};
class WebConfig : public KeyValueConfig {};

}  // namespace Rez2
