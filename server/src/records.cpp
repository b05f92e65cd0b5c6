#include "records.hpp"

namespace tessera::leaderboard {

void to_json(nlohmann::ordered_json& json, const PlayerScore& entry) {
  json = {{"id", entry.id}, {"score", entry.score}, {"name", entry.name},
          {"updateTime", entry.updateTime}};
}

void to_json(nlohmann::ordered_json& json, const ResponseGetTop& reply) {
  json = {{"myScore", reply.myScore},         {"posToday", reply.posToday},
          {"posThisWeek", reply.posThisWeek}, {"posAllTime", reply.posAllTime},
          {"topTopday", reply.topTopday},     {"topThisWeek", reply.topThisWeek},
          {"topAllTime", reply.topAllTime}};
}

void to_json(nlohmann::ordered_json& json, const ResponseUpdateName& reply) {
  json = {{"code", reply.code}, {"message", reply.message}};
}

}  // namespace tessera::leaderboard
