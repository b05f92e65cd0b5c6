// The sound design: soft bells and woody taps on a C-major pentatonic, so that any two sounds
// heard together agree. The five line-clear chimes climb the scale with the clear streak; losing
// slides down; the loops hold whole cycles of every partial so their end meets their start.
#include "sound_set.hpp"

#include <array>
#include <cmath>

#include "synth.hpp"

namespace engine {
namespace {

using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;

// A sound is built by adding tones and noise bursts to a Mix local to its builder, sized in
// seconds, and rendering that with ToPcm at a chosen peak. SynthesizeSoundEffect picks the builder
// by id, and the sound bank's worker calls it for each id in turn when no kept file can be mapped.
// The id also indexes the names and decides which sounds loop, so the three functions at the end
// must agree on the numbering.
constexpr double kPeak = 0.7;  // about −3 dBFS: loud enough, never clipping when sounds overlap

// Equal-tempered pitch, in semitones from A4 (440 Hz).
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }
// Offsets to pass to Note: C5 = 3 gives 440 · 2^(3/12), about 523.25 Hz, and an octave is 12, so
// C6 is 15 and C4 is −9.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G4 = -2, E4 = -5, C4 = -9, G3 = -14;

PcmBuffer Background() {
    // Every frequency is a multiple of 1/4 Hz, so each partial runs whole cycles in the 4 s loop.
    constexpr double loop = 4.0;
    Mix m(loop);
    // A C major chord tuned slightly off Note's pitches to fit the loop: 130.75 Hz runs exactly
    // 523 cycles in 4 s, where the tempered 130.81 Hz would end about a quarter of a cycle out and
    // click at the join.
    const std::array<double, 4> chord = {130.75, 164.75, 196.0, 261.5};
    // Each tone lasts 4.1 s, so its end falls beyond the 4 s mix and not inside the loop. The pans
    // spread evenly: −0.45, −0.15, 0.15, 0.45.
    for (size_t i = 0; i < chord.size(); ++i)
        m.Add(Tone{.length = loop + 0.1,
                   .freq = chord[i],
                   .wave = Wave::Triangle,
                   .gain = 0.25,
                   .attack = 0,
                   .pan = (double(i) - 1.5) * 0.3});
    // Half of kPeak, so the background stays under the effects played over it.
    return m.ToPcm(0.35, true);
}

PcmBuffer ScoreTick() {
    // One tick per loop; it has died away before the loop ends, so repeats join on silence.
    Mix m(0.075);
    // The tones stop at 0.05 s of 0.075 s, leaving 25 ms of silence before the repeat; looping
    // gives about 13 ticks a second, so the mix length sets the tempo.
    m.Add(Tone{.length = 0.05, .freq = 2093, .gain = 0.5, .attack = 0.001, .decay = 0.009});
    m.Add(Tone{.length = 0.05, .freq = 1046.5, .wave = Wave::Triangle, .gain = 0.3, .attack = 0.001, .decay = 0.014});
    return m.ToPcm(0.45, true);
}

PcmBuffer Click() {
    Mix m(0.07);
    // The pitch drops by a quarter while a 20 ms noise burst marks the start.
    m.Add(Tone{.length = 0.06, .freq = 1400, .freqEnd = 1050, .gain = 0.6, .attack = 0.001, .decay = 0.016});
    m.Add(Noise{.length = 0.02, .gain = 0.25, .cutoff = 7000, .decay = 0.004});
    return m.ToPcm(0.5);
}

PcmBuffer Lose() {
    Mix m(1.5);
    const std::array<int, 3> steps = {G4, E4, C4};
    // Notes start at 0, 0.22 and 0.44 s and last 0.3 s, so each runs 0.08 s into the next.
    for (size_t i = 0; i < steps.size(); ++i)
        m.Add(Tone{.start = 0.22 * double(i),
                   .length = 0.3,
                   .freq = Note(steps[i]),
                   .wave = Wave::Soft,
                   .gain = 0.4,
                   .attack = 0.01,
                   .decay = 0.2,
                   .pan = -0.2 + 0.2 * double(i)});
    // It enters at 0.66 s, the next 0.22 s step, repeats C4 and slides to about 167 Hz, below G3.
    // It ends at 1.46 s, just inside the 1.5 s mix; a longer tone needs a longer mix.
    m.Add(Tone{.start = 0.66,
               .length = 0.8,
               .freq = Note(C4),
               .freqEnd = Note(G3) * 0.85,
               .wave = Wave::Soft,
               .gain = 0.45,
               .attack = 0.02,
               .decay = 0.45,
               .vibratoHz = 5,
               .vibratoDepth = 0.012});
    m.Echo(0.13, 0.25, 2);
    return m.ToPcm(kPeak);
}

PcmBuffer PieceDown() {
    Mix m(0.16);
    m.Add(Tone{.length = 0.14,
               .freq = 330,
               .freqEnd = 240,
               .wave = Wave::Triangle,
               .gain = 0.7,
               .attack = 0.001,
               .decay = 0.03});
    // An octave above the 330 Hz at which the main tone starts, and much shorter, so it colours
    // just the impact.
    m.Add(Tone{.length = 0.05, .freq = 660, .gain = 0.25, .attack = 0.001, .decay = 0.012});
    m.Add(Noise{.length = 0.03, .gain = 0.3, .cutoff = 2500, .decay = 0.008, .seed = 4});
    return m.ToPcm(kPeak);
}

// A bright chime on `note`, with its octave and a faint echo.
PcmBuffer Chime(int note, double gain) {
    // The partials are f, 2f and 3f, entering 0.05 s apart: for C5 about 523, 1047 and 1570 Hz.
    // The last of them ends at 0.6 s, which leaves 0.15 s of the mix for the echo.
    const double f = Note(note);
    Mix m(0.75);
    m.Add(
        Tone{.length = 0.6, .freq = f, .wave = Wave::Bell, .gain = 0.5, .attack = 0.002, .decay = 0.22, .pan = -0.15});
    m.Add(Tone{.start = 0.05,
               .length = 0.45,
               .freq = 2 * f,
               .wave = Wave::Bell,
               .gain = 0.22,
               .attack = 0.002,
               .decay = 0.15,
               .pan = 0.25});
    m.Add(Tone{.start = 0.1, .length = 0.2, .freq = 3 * f, .gain = 0.08, .attack = 0.002, .decay = 0.05, .pan = 0.4});
    // The seed follows the note, so the five chimes get different seeds, 23 to 32. Adding 20 keeps
    // it positive for the unsigned cast even at G3, the lowest pitch named above (−14 gives 6).
    m.Add(Noise{.length = 0.03, .gain = 0.08, .cutoff = 9000, .decay = 0.006, .seed = unsigned(note + 20)});
    m.Echo(0.11, 0.28, 3);
    // The gain scales the final peak: 0.9 gives 0.63 and 1.0 gives the full 0.7.
    return m.ToPcm(kPeak * gain);
}

PcmBuffer Arpeggio(std::initializer_list<int> notes, Wave wave, double spacing, double tail, double peak) {
    // The last note starts one spacing before spacing × count, so spacing + 0.3 s remain after it
    // for the echo. Two notes at 0.09 s with a 0.35 s tail make 0.83 s, and the second ends at
    // 0.44 s.
    Mix m(spacing * double(notes.size()) + tail + 0.3);
    double t = 0;
    double pan = -0.3;
    for (int n : notes) {
        m.Add(Tone{.start = t,
                   .length = tail,
                   .freq = Note(n),
                   .wave = wave,
                   .gain = 0.4,
                   .attack = 0.004,
                   .decay = tail * 0.4,
                   .pan = pan});
        t += spacing;
        // Steps from −0.3 towards 0.3 without reaching it: four notes sit at −0.3, −0.15, 0 and
        // 0.15. An empty list never gets here, so the division is by at least one.
        pan += 0.6 / double(notes.size());
    }
    m.Echo(0.12, 0.25, 2);
    return m.ToPcm(peak);
}

PcmBuffer OverBest() {
    Mix m(1.6);
    const std::array<int, 3> rise = {C5, E5, G5};
    for (size_t i = 0; i < rise.size(); ++i)
        m.Add(Tone{.start = 0.1 * double(i),
                   .length = 0.25,
                   .freq = Note(rise[i]),
                   .wave = Wave::Soft,
                   .gain = 0.35,
                   .attack = 0.005,
                   .decay = 0.12,
                   .pan = -0.3 + 0.3 * double(i)});
    // C6 enters on the fourth 0.1 s beat, finishing the C5, E5, G5 rise, and is held until 1.3 s.
    m.Add(Tone{.start = 0.3,
               .length = 1.0,
               .freq = Note(C6),
               .wave = Wave::Soft,
               .gain = 0.35,
               .attack = 0.01,
               .decay = 0.5,
               .vibratoHz = 6,
               .vibratoDepth = 0.006});
    // Pitches run 27, 31, 35 semitones above A4, then the same again. As the side alternates with
    // every bell, each pitch is heard once on either side.
    for (int k = 0; k < 6; ++k)
        m.Add(Tone{.start = 0.35 + 0.07 * k,
                   .length = 0.3,
                   .freq = Note(C6 + 12 + (k % 3) * 4),
                   .wave = Wave::Bell,
                   .gain = 0.1,
                   .attack = 0.002,
                   .decay = 0.1,
                   .pan = k % 2 ? 0.5 : -0.5});
    m.Echo(0.14, 0.3, 3);
    return m.ToPcm(kPeak);
}

PcmBuffer PutFall() {
    Mix m(0.22);
    // A falling pitch like PieceDown's, but lower and with duller noise, so the two stay distinct.
    m.Add(Tone{.length = 0.2, .freq = 220, .freqEnd = 130, .gain = 0.7, .attack = 0.002, .decay = 0.05});
    m.Add(Noise{.length = 0.05, .gain = 0.3, .cutoff = 1200, .decay = 0.02, .seed = 7});
    return m.ToPcm(kPeak);
}

PcmBuffer Boom() {
    Mix m(0.9);
    // The noise cutoff sweeps down as the tone below sinks from 95 to 38 Hz, so the whole blast
    // darkens as it fades.
    m.Add(Noise{
        .length = 0.85, .gain = 0.8, .cutoff = 2200, .cutoffEnd = 120, .attack = 0.003, .decay = 0.22, .seed = 9});
    m.Add(Tone{.length = 0.6, .freq = 95, .freqEnd = 38, .gain = 0.7, .attack = 0.003, .decay = 0.18});
    return m.ToPcm(kPeak);
}

PcmBuffer Bop() {
    Mix m(0.12);
    // A rising glide, the reverse of Click's falling one.
    m.Add(Tone{.length = 0.1, .freq = 520, .freqEnd = 820, .gain = 0.6, .attack = 0.003, .decay = 0.035});
    return m.ToPcm(0.6);
}

PcmBuffer Popup() {
    Mix m(0.22);
    m.Add(Tone{.length = 0.18,
               .freq = 360,
               .freqEnd = 1000,
               .wave = Wave::Triangle,
               .gain = 0.5,
               .attack = 0.01,
               .decay = 0.07});
    // The noise swells in over 0.04 s while its cutoff opens upwards, following the tone's rise.
    m.Add(Noise{
        .length = 0.14, .gain = 0.12, .cutoff = 800, .cutoffEnd = 5000, .attack = 0.04, .decay = 0.05, .seed = 3});
    return m.ToPcm(0.6);
}

PcmBuffer FinishVideo() {
    Mix m(0.6);
    m.Add(Tone{.length = 0.09, .freq = Note(B5), .wave = Wave::Soft, .gain = 0.4, .attack = 0.002, .decay = 0.06});
    // Starts 0.01 s before the first note ends, so there is no gap; E6 lies five semitones above
    // B5.
    m.Add(Tone{.start = 0.08,
               .length = 0.4,
               .freq = Note(E6),
               .wave = Wave::Soft,
               .gain = 0.4,
               .attack = 0.002,
               .decay = 0.15});
    m.Echo(0.09, 0.25, 2);
    return m.ToPcm(0.6);
}

PcmBuffer Ready() {
    Mix m(0.6);
    m.Add(Tone{.length = 0.16, .freq = Note(G4), .wave = Wave::Triangle, .gain = 0.5, .attack = 0.005, .decay = 0.1});
    // The same rise of five semitones as in FinishVideo, but an octave and more lower, also
    // overlapping by 0.01 s.
    m.Add(Tone{.start = 0.15,
               .length = 0.35,
               .freq = Note(C5),
               .wave = Wave::Triangle,
               .gain = 0.5,
               .attack = 0.005,
               .decay = 0.16});
    return m.ToPcm(0.6);
}

PcmBuffer Collect() {
    Mix m(0.6);
    m.Add(Tone{.length = 0.4, .freq = Note(C6), .wave = Wave::Bell, .gain = 0.4, .decay = 0.12, .pan = -0.3});
    // Follows C6 after 0.06 s on the opposite side, so the two ring together for 0.34 s.
    m.Add(Tone{
        .start = 0.06, .length = 0.4, .freq = Note(E6), .wave = Wave::Bell, .gain = 0.4, .decay = 0.12, .pan = 0.3});
    m.Echo(0.1, 0.25, 2);
    return m.ToPcm(0.6);
}

}  // namespace

// The kept sound file stores sounds in id order and is named by kSoundSetVersion and the
// application version. After changing a sound or its id, a new version is needed, or a start that
// finds the old file plays the old samples.
PcmBuffer SynthesizeSoundEffect(int id) {
    switch (id) {
        case 0: return Background();
        case 1: return ScoreTick();
        case 2: return Click();
        case 3: return Lose();
        case 4: return PieceDown();
        case 5: return Collect();
        case 6: return PutFall();
        case 7: return Boom();
        case 8: return Bop();
        case 9: return Popup();
        case 10: return FinishVideo();
        // The five chimes are not consecutive: id 14 is Ready, so the fourth and fifth are 15 and
        // 16.
        case 11: return Chime(C5, 0.9);
        case 12: return Chime(D5, 0.93);
        case 13: return Chime(E5, 0.96);
        case 14: return Ready();
        case 15: return Chime(G5, 0.98);
        case 16: return Chime(A5, 1.0);
        case 17: return OverBest();
        case 18: return Arpeggio({E5, G5}, Wave::Triangle, 0.09, 0.35, 0.6);
        case 19: return Arpeggio({E5, G5, B5}, Wave::Triangle, 0.08, 0.4, 0.65);
        case 20: return Arpeggio({C5, E5, G5, C6}, Wave::Bell, 0.07, 0.5, kPeak);
        // An unknown id gives a buffer without samples, zero seconds long.
        default: return {};
    }
}

const char* SoundEffectName(int id) {
    // The array is sized by kSoundEffectCount: an extra name fails to compile, but a missing one
    // leaves a null pointer at the end.
    static constexpr std::array<const char*, kSoundEffectCount> names = {
        "background", "score-tick", "click",     "lose",     "piece-down", "collect",   "put-fall",
        "boom",       "bop",        "popup",     "reward",   "collect-1",  "collect-2", "collect-3",
        "ready",      "collect-4",  "collect-5", "new-best", "good",       "excellent", "perfect"};
    return id >= 0 && id < kSoundEffectCount ? names[size_t(id)] : "unknown";
}

// These are the two sounds whose builders pass true to ToPcm; a new looping sound needs both.
bool SoundEffectLoops(int id) { return id == 0 || id == 1; }

}  // namespace engine
