#pragma once
// What a bullet does to the object it strikes, besides the hit zones' own treatment: the rows
// the game declares (the missions layer), each matching the struck collider's tag or a part of
// its object's name and calling a described method, without argument, of a script the struck
// object carries (of that type or derived from it). Shooting knows tags, names and methods;
// which scripts answer is the missions' business.

#include <string>
#include <vector>

namespace veldt {
class Registry;
class SceneObject;
}  // namespace veldt

namespace veldt::game {

struct HitReaction {
  enum class Test { NameContains, Tag };
  // Strikes the row answers: those of a collider without a hit zone (while the bullet has its
  // impact effect), or every strike.
  enum class When { without_zone, every_strike };
  Test test = Test::Tag;
  std::string text;  // the tag, or the part of the object's name
  std::string script;
  std::string method;
  std::string log;  // written before the call, when set
  When when = When::without_zone;

  bool matches(const SceneObject& struck) const;
  // Calls the method on the struck object's script; an object without it is skipped and logged,
  // so a misconfigured scene does not stop the bullet.
  void call(SceneObject& struck) const;
};

// "" when the row can be called (its script is a registered type describing the method without
// an argument), else the problem, naming the row.
std::string check_hit_reaction(const Registry& registry, const HitReaction& row);

class HitReactions {
 public:
  // Sets the rows, in the order they are tried (every row is tried, whatever the rows before it
  // found). Each is checked first; on any problem no row is set and the problems are returned.
  static std::vector<std::string> declare(const Registry& registry, std::vector<HitReaction> rows);
  static const std::vector<HitReaction>& rows() { return rows_; }

 private:
  inline static std::vector<HitReaction> rows_;
};

}  // namespace veldt::game
