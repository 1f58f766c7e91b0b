/*
 * Reads a command from each line and answers it with one line of JSON, so that another program can
 * steer the game step by step. `obey` parses the line and acts on the game or the bot, both of
 * which last for the whole script. A bad command is answered with its error and the script goes
 * on; any other exception ends it.
 */
#include "playtest/Script.h"

#include <iostream>
#include <sstream>

#include "com/battle/Hero.h"
#include "com/battle/enemies/Enemy.h"
#include "playtest/Bot.h"

namespace {

using nlohmann::json;

/// A mistake in a command, as opposed to one in the game.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the rest of the line as exactly these values.
template <class... Values>
std::tuple<Values...> readArguments(std::istream& line, const char* usage) {
    std::tuple<Values...> values;
    std::apply([&](auto&... value) { (void)(line >> ... >> value); }, values);
    // The first test catches values that are missing or misread, the second one too many: for
    // "move X Y", "3" fails and "3 4 5" leaves "5" over. With no values asked for, any further
    // word is surplus.
    if (std::string surplus; line.fail() || line >> surplus) throw BadCommand(std::string("usage: ") + usage);
    return values;
}

int readFrames(std::istream& line, const char* usage) {
    const auto [frames] = readArguments<int>(line, usage);
    // 0 is allowed and runs nothing.
    if (frames < 0) throw BadCommand("the number of frames is below 0");
    return frames;
}

json describeScene(const GameDriver& game) {
    json items = json::array();
    for (const auto& [key, text, frame, box, alpha] : game.scene()) {
        // A label's key is empty, so the reader can tell the two kinds apart by which of "text"
        // and "key" is there.
        json item = key.empty() ? json{{"text", text}} : json{{"key", key}, {"frame", frame}};
        item.update({{"x", box.x}, {"y", box.y}, {"w", box.width}, {"h", box.height}, {"alpha", alpha}});
        items.push_back(std::move(item));
    }
    return items;
}

json describeBattle(const GameState& battle) {
    json enemies = json::array();
    for (const auto& pointer : battle.zombiesArr) {
        // `typeid` needs the object itself to name the enemy's own class; given the pointer, it
        // would name the pointer's type.
        const Enemy& enemy = *pointer;
        enemies.push_back(
            {{"kind", className(typeid(enemy))}, {"x", enemy.x}, {"y", enemy.y}, {"dead", enemy.deathBol}});
    }
    const Hero& hero = *battle.hero;
    return {{"kills", battle.zombikills},
            {"target", battle.zombiLeft},
            {"paused", battle.gamepause},
            {"ended", battle.victoryGo},
            {"failed", battle.isFail},
            {"hero",
             {{"x", hero.x},
              {"y", hero.y},
              {"hp", hero.curHP},
              {"maxHp", hero.maxHP},
              {"armour", battle.curAR},
              {"grenades", hero.grenadeCount}}},
            {"enemies", std::move(enemies)}};
}

json describeState(GameDriver& game) {
    json state{{"screen", game.screen()},
               {"record", game.record().toList()},
               {"sounds", game.takeSounds()},
               {"achievements", game.takeAchievements()}};
    // Outside battle the answer has no "battle" entry at all.
    if (game.screen() == "battle") state["battle"] = describeBattle(*GameState::getInstance());
    return state;
}

void writeShot(GameDriver& game, std::istream& line) {
    std::string file;
    // Takes the rest of the line, so the file's name may contain spaces.
    if (!std::getline(line >> std::ws, file)) throw BadCommand("usage: shot FILE");
    const platform::Bitmap& screen = game.machine.screen();
    try {
        screen.writePng(file);
    } catch (const std::exception& error) {
        // Turned into a bad command, so that a path which cannot be written does not end the
        // script.
        throw BadCommand(error.what());
    }
}

json obey(GameDriver& game, Bot& bot, std::istream& line) {
    std::string command;
    line >> command;
    // These two answer with what they describe; the commands below act and answer with an empty
    // object.
    if (command == "scene" || command == "state") {
        readArguments<>(line, command.c_str());
        return command == "scene" ? describeScene(game) : describeState(game);
    }

    if (command == "move") {
        const auto [x, y] = readArguments<double, double>(line, "move X Y");
        // Neither this nor the button commands run a frame. Time passes only with "frames" and
        // "bot".
        game.machine.movePointer(x, y);
    } else if (command == "down" || command == "up") {
        readArguments<>(line, command.c_str());
        game.setButton(command == "down");
    } else if (command == "frames") {
        game.run(readFrames(line, "frames N"));
    } else if (command == "bot") {
        bot.play(readFrames(line, "bot N"));
    } else if (command == "shot") {
        writeShot(game, line);
    } else {
        throw BadCommand("unknown command '" + command + "'");
    }
    return json::object();
}

}  // namespace

void runScript(GameDriver& game, std::istream& commands, std::ostream& answers) {
    // Made once, outside the loop, so that a gesture begun by one "bot" command is carried on by
    // the next.
    Bot bot(game);
    for (std::string text; std::getline(commands, text);) {
        json answer;
        try {
            std::istringstream line(text);
            answer = obey(game, bot, line);
        } catch (const BadCommand& error) {
            answer = {{"error", error.what()}};
        }
        // An indent of -1 keeps the answer on one line. `replace` puts a substitute for invalid
        // UTF-8, such as an unknown command may echo, where the default would throw. `std::endl`
        // flushes, so a program waiting for the answer gets it at once.
        answers << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}
