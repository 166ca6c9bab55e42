/*
 * Turns what the game reports into effects to play, either for a single event or for a step's
 * whole list. The list form asks the single form about each event, so the choice of sound is made
 * in one switch.
 */
#include "app/play/sound_cues.hpp"

namespace velmora {

std::optional<Effect> soundCue(const GameEvent& event) {
    switch (event.kind) {
        case GameEventKind::Launched:
            return Effect::Launch;
        case GameEventKind::Boosted:
            return Effect::Boost;
        case GameEventKind::BoxDropped:
            return Effect::BoxDrop;
        case GameEventKind::BoxStuck:
            return Effect::BoxStuck;
        case GameEventKind::Won:
            return Effect::LandingWon;
        case GameEventKind::Lost:
            return Effect::LandingLost;
        case GameEventKind::SignalLost:
            return Effect::SignalLost;
        case GameEventKind::CountdownDigit:
            return Effect::CountdownTick;
        // A reload is silent, and so is the judging of a box: its sticking was heard.
        case GameEventKind::LevelLoaded:
        case GameEventKind::BoxScored:
            return std::nullopt;
    }
    // Reached only by a kind outside the cases above, which then stays silent.
    return std::nullopt;
}

std::vector<Effect> soundCues(const GameEvents& events) {
    std::vector<Effect> cues;
    for (const GameEvent& event : events) {
        // Silent events leave no gap: Launched, BoxScored, Won gives Launch, LandingWon.
        if (const std::optional<Effect> cue = soundCue(event)) {
            cues.push_back(*cue);
        }
    }
    return cues;
}

}  // namespace velmora
