// The floating score texts: the points of a move that cleared lines appear in the piece's colour
// at the cleared place and fade out where they are. The texts are pooled, never destroyed.
#pragma once

#include <vector>

#include "platform/engine.hpp"
#include "platform/render/text_mesh.hpp"

namespace tessera {

/// One floating text: its object, and the world text (on the object's first child) that both
/// holds the number and draws it.
struct ScoreData {
    GameObject* scoreObj = nullptr;
    TextMesh* scoreTxt = nullptr;
    Renderer* render = nullptr;
};

/// When a floating text shows and how it fades.
struct ScoreCtrSettings {
    /// Maps the elapsed fraction of the fade (0 to 1) to how far it has faded (0 to 1).
    AnimationCurve ac = AnimationCurve::Linear(0, 0, 1, 1);
    /// Seconds between the move and the text's appearance.
    float delay = 0;
    /// Seconds of the fade.
    float duration = 1;
};

class ScoreCtr : public Component, public ScoreCtrSettings {
public:
    /// One floating text; its first child carries the TextMesh.
    Prefab scoreTemplate;
    /// Idle texts, reused last in, first out.
    std::vector<ScoreData> listText;
    /// Text colour per palette ID.
    std::vector<Color> colorMat;

    /// Fills the pool with two idle texts.
    void Preload();
    /// Shows `score` at world `pos` (x = column, y = row) in the colour of palette entry
    /// `IDColor`, after `delay`; `line` is not used.
    void ShowText(Vector2 pos, int score, int line, int IDColor);
    ScoreData GetText();
    void SetText(ScoreData text);

    Routine DelayShowScore(Vector2 pos, int score, int line, int IDColor);
    Routine FadeOut(ScoreData textData, int IDColor);
};

}  // namespace tessera
