/*
 * Turns a JSON sound description into samples and writes them as 16-bit PCM. render takes the
 * music path when the description has `tracks`, otherwise the effect path; both sum mono signals
 * into one interleaved buffer through mixInto. render then sets the loudness and treats the ends:
 * a music loop is rotated to a quiet seam, all else is faded. Noise comes from seeded generators
 * passed by reference, so the order of draws is part of the result. Unknown fields and values out
 * of range throw Error with the path of the field.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace synth {
namespace {

using nlohmann::json;
constexpr double kPi = std::numbers::pi;
constexpr double kFs = kRate;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Error(where + ": " + what);
}

std::string at(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

// Rejects fields outside the list, so a misspelt name is an error instead of a silently used
// default. It also proves obj is an object, which number, text and curve rely on when they look up
// keys; call it first.
void onlyKeys(const json& obj, const std::string& where, std::initializer_list<const char*> keys) {
    if (!obj.is_object()) fail(where.empty() ? "sound" : where, "expected an object");
    std::set<std::string> allowed(keys.begin(), keys.end());
    for (const auto& [key, value] : obj.items()) {
        if (!allowed.contains(key)) fail(at(where, key), "unknown field");
    }
}

// A missing key gives the fallback, which is not held to the range. The range test is negated so
// that a NaN, for which both comparisons are false, fails too.
double number(const json& obj, const std::string& where, const char* key, double fallback,
              double lo, double hi) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) fail(at(where, key), "expected a number");
    double d = v.get<double>();
    if (!(d >= lo && d <= hi)) {
        fail(at(where, key),
             "must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    }
    return d;
}

std::string text(const json& obj, const std::string& where, const char* key,
                 const std::string& fallback) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_string()) fail(at(where, key), "expected a string");
    return obj[key].get<std::string>();
}

// A value over time: a constant, or breakpoints [[seconds, value], ...] with linear or
// exponential (for frequencies) interpolation and held ends.
struct Curve {
    // Times must not decrease and the list must not be empty: operator() searches by time and
    // reads front and back unchecked.
    std::vector<std::pair<double, double>> points{{0.0, 1.0}};
    bool exponential = false;

    // Finds the first point later than t and blends from the one before it. Between [0, 100] and
    // [1, 400], t = 0.5 gives 250 when linear and 200 when exponential, as 100 * 4^0.5. Two points
    // at the same time make a jump.
    double operator()(double t) const {
        if (t <= points.front().first) return points.front().second;
        if (t >= points.back().first) return points.back().second;
        auto next = std::upper_bound(points.begin(), points.end(), t,
                                     [](double v, const auto& p) { return v < p.first; });
        auto prev = next - 1;
        double span = next->first - prev->first;
        double u = span > 0 ? (t - prev->first) / span : 1.0;
        if (exponential) return prev->second * std::pow(next->second / prev->second, u);
        return prev->second + (next->second - prev->second) * u;
    }
    double end() const { return points.back().first; }
};

// Reads a number or breakpoints. A single number becomes one point at time 0, held throughout.
// Exponential curves divide by and take powers of their values, so callers must pass a lo above 0
// for them.
Curve curve(const json& obj, const std::string& where, const char* key, double fallback, double lo,
            double hi, bool exponential) {
    Curve c;
    c.exponential = exponential;
    c.points = {{0.0, fallback}};
    if (!obj.contains(key)) return c;
    const json& v = obj[key];
    std::string here = at(where, key);
    auto check = [&](double d) {
        if (!(d >= lo && d <= hi)) {
            fail(here,
                 "values must lie in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
        }
        return d;
    };
    if (v.is_number()) {
        c.points = {{0.0, check(v.get<double>())}};
        return c;
    }
    if (!v.is_array() || v.empty()) fail(here, "expected a number or [[seconds, value], ...]");
    c.points.clear();
    for (const json& p : v) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            fail(here, "each point must be [seconds, value]");
        }
        double t = p[0].get<double>();
        if (!(t >= 0 && t <= 600)) fail(here, "times must lie in [0, 600]");
        if (!c.points.empty() && t < c.points.back().first) fail(here, "times must not decrease");
        c.points.emplace_back(t, check(p[1].get<double>()));
    }
    return c;
}

// xorshift64*: the same noise on every platform for the same seed.
struct Rng {
    uint64_t s;
    // Spreads small seeds over the 64 bits. A state of zero would stay zero for good under the
    // shifts and xors, hence the guard.
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (s == 0) s = 1;
    }
    double uniform() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return static_cast<double>((s * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    }
    double bipolar() { return 2 * uniform() - 1; }
};

// Random values at `rate` per second joined by cosine segments: organic drift without steps.
struct Drift {
    // pos runs from 0 to 1 between from and to. Both start at 0, so the first segment is flat and
    // the first random target is drawn after about 1 / rate seconds; with rate 0 the value stays 0
    // and nothing is drawn.
    double rate = 0;
    double from = 0, to = 0, pos = 0;
    double next(Rng& rng) {
        pos += rate / kFs;
        if (pos >= 1) {
            pos -= std::floor(pos);
            from = to;
            to = rng.bipolar();
        }
        return from + (to - from) * (0.5 - 0.5 * std::cos(kPi * pos));
    }
};

enum class FilterType { Low, High, Band };

FilterType filterType(const std::string& s, const std::string& where) {
    if (s == "lowpass") return FilterType::Low;
    if (s == "highpass") return FilterType::High;
    if (s == "bandpass") return FilterType::Band;
    fail(where, "expected lowpass, highpass or bandpass");
}

// Trapezoidal state-variable filter: stays stable while its cutoff moves every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double process(double v0, double cutoff, double q, FilterType type) {
        // tan grows without bound towards half the sample rate, so the cutoff stops at 0.45 of the
        // rate, 19845 Hz at 44.1 kHz.
        cutoff = std::clamp(cutoff, 10.0, 0.45 * kFs);
        double g = std::tan(kPi * cutoff / kFs), k = 1 / q;
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // The two states carry the filter from sample to sample, so one Svf serves one signal, and
        // process must see each sample once and in order.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
            case FilterType::Low:
                return v2;
            case FilterType::Band:
                return v1 * k;
            case FilterType::High:
                return v0 - k * v1 - v2;
        }
        return v2;
    }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

Wave wave(const std::string& s, const std::string& where) {
    if (s == "sine") return Wave::Sine;
    if (s == "triangle") return Wave::Triangle;
    if (s == "square") return Wave::Square;
    if (s == "saw") return Wave::Saw;
    if (s == "noise") return Wave::Noise;
    fail(where, "expected sine, triangle, square, saw or noise");
}

// Smooths the jumps of square and saw waves so high notes do not alias into hiss.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// One cycle of the wave at phase p in [0, 1); dt is the phase step per sample.
double oscillator(Wave w, double p, double dt, Rng& rng) {
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 1 - 4 * std::abs(std::fmod(p + 0.25, 1.0) - 0.5);
        case Wave::Square: {
            double v = p < 0.5 ? 1 : -1;
            return v + polyBlep(p, dt) - polyBlep(std::fmod(p + 0.5, 1.0), dt);
        }
        case Wave::Saw:
            return 2 * p - 1 - polyBlep(p, dt);
        case Wave::Noise:
            return rng.bipolar();
    }
    return 0;
}

struct Modulation {
    double rate = 0, depth = 0;
};

Modulation modulation(const json& obj, const std::string& where, const char* key, double maxDepth) {
    Modulation m;
    if (!obj.contains(key)) return m;
    std::string here = at(where, key);
    onlyKeys(obj[key], here, {"rate", "depth"});
    m.rate = number(obj[key], here, "rate", 0, 0, 200);
    m.depth = number(obj[key], here, "depth", 0, 0, maxDepth);
    return m;
}

// Equal-power panning, scaled so that the centre leaves both channels at 1: p = 0 gives (1, 1) and
// p = -1 gives (1.414, 0). The sum of the squares stays 2.
void pan(double p, double& left, double& right) {
    double angle = (p + 1) * kPi / 4;
    left = std::cos(angle) * std::numbers::sqrt2;
    right = std::sin(angle) * std::numbers::sqrt2;
}

// Adds a mono signal into the interleaved buffer from frame `start`, wrapping around the end when
// the sound is a loop so that tails ring on into its beginning.
void mixInto(Audio& out, const std::vector<float>& mono, long start, double gain, double p,
             bool wrap) {
    double left = gain, right = gain;
    if (out.channels == 2) {
        pan(p, left, right);
        left *= gain;
        right *= gain;
    }
    long frames = static_cast<long>(out.frames());
    for (size_t i = 0; i < mono.size(); ++i) {
        long f = start + static_cast<long>(i);
        if (wrap) {
            f %= frames;
        } else if (f >= frames) {
            break;
        }
        if (out.channels == 2) {
            out.samples[2 * f] += static_cast<float>(mono[i] * left);
            out.samples[2 * f + 1] += static_cast<float>(mono[i] * right);
        } else {
            out.samples[f] += static_cast<float>(mono[i] * left);
        }
    }
}

// ---- Effects: layers of sources over a fixed length.

struct Burst {
    // One crackle or bubble still sounding. Crackle uses only level, which it lowers each sample;
    // bubbles keep their level and use freq as the starting pitch, phase in cycles and age in
    // samples.
    double level, freq, phase;
    long age;
};

// Reads and checks the whole layer, renders it in mono from its own time 0, then mixes it in at
// `at`. Curves, decay and modulations thus count seconds from the layer's start, not the sound's.
void renderLayer(const json& layer, const std::string& where, Audio& out, uint64_t seed) {
    onlyKeys(layer, where,
             {"source", "at", "gain", "pan", "freq", "vibrato", "env", "decay", "tremolo",
              "flutter", "filter", "density", "burst", "range", "rise", "life"});
    std::string source = text(layer, where, "source", "");
    if (source.empty()) fail(at(where, "source"), "missing");
    bool crackle = source == "crackle", bubbles = source == "bubbles";
    Wave w = crackle || bubbles ? Wave::Noise : wave(source, at(where, "source"));

    double start = number(layer, where, "at", 0, 0, 600);
    double gain = number(layer, where, "gain", 1, 0, 10);
    double p = number(layer, where, "pan", 0, -1, 1);
    Curve freq = curve(layer, where, "freq", 440, 1, 20000, true);
    Modulation vibrato = modulation(layer, where, "vibrato", 0.5);
    double total = static_cast<double>(out.frames()) / kFs;
    Curve env = curve(layer, where, "env", 1, 0, 1, false);
    // Breakpoints in env also set the length: the layer ends at the last point. Without env it
    // runs to the end of the sound, and a start beyond that gives a negative length, made 0 below.
    double length = layer.contains("env") ? env.end() : total - start;
    double decay = number(layer, where, "decay", 0, 0, 60);
    Modulation tremolo = modulation(layer, where, "tremolo", 1);
    Modulation flutter = modulation(layer, where, "flutter", 1);
    double density = number(layer, where, "density", 30, 0, 20000);
    double burst = number(layer, where, "burst", 0.0008, 0.00005, 0.2);
    double rise = number(layer, where, "rise", 2, 0.1, 10);
    double life = number(layer, where, "life", 0.03, 0.001, 1);
    double lo = 300, hi = 1200;
    if (layer.contains("range")) {
        const json& r = layer["range"];
        if (!r.is_array() || r.size() != 2 || !r[0].is_number() || !r[1].is_number()) {
            fail(at(where, "range"), "expected [low Hz, high Hz]");
        }
        lo = r[0].get<double>();
        hi = r[1].get<double>();
        if (!(lo >= 20 && hi >= lo && hi <= 20000)) fail(at(where, "range"), "bad range");
    }

    std::optional<FilterType> ftype;
    Curve fcut;
    double fq = 0.707;
    Modulation fwobble;
    if (layer.contains("filter")) {
        const json& f = layer["filter"];
        std::string here = at(where, "filter");
        onlyKeys(f, here, {"type", "freq", "q", "wobble"});
        ftype = filterType(text(f, here, "type", ""), at(here, "type"));
        fcut = curve(f, here, "freq", 1000, 10, 20000, true);
        fq = number(f, here, "q", 0.707, 0.1, 50);
        fwobble = modulation(f, here, "wobble", 4);
    }

    // One generator feeds noise, bursts and drifts in the order the loop asks for them, so an
    // added or moved draw changes the sound for a given seed.
    Rng rng(seed);
    Drift flutterDrift{flutter.rate}, wobbleDrift{fwobble.rate};
    Svf svf;
    std::vector<Burst> bursts;
    double phase = 0;
    long n = std::max(0L, std::lround(length * kFs));
    std::vector<float> mono(static_cast<size_t>(n));
    // The factor per sample that takes a crackle to 1/e of its level in `burst` seconds. From
    // level 1 it needs about 9.2 such spans, 7.4 ms for the default 0.0008, to fall under the 1e-4
    // at which it is dropped.
    double burstFall = std::exp(-1 / (burst * kFs));
    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kFs;
        double v;
        if (crackle || bubbles) {
            // A chance of density / kFs per sample gives density starts per second on average, 30
            // by default, at irregular times; at most one starts on each sample.
            if (rng.uniform() < density / kFs) {
                // An even draw of the exponent spreads pitches evenly by ratio: with 300 to 1200
                // Hz, a draw of 0.5 gives 600 Hz, not 750. This needs lo above 0, which the range
                // check ensures.
                double f = lo * std::pow(hi / lo, rng.uniform());
                bursts.push_back({0.3 + 0.7 * rng.uniform(), f, 0, 0});
            }
            v = 0;
            for (Burst& b : bursts) {
                if (crackle) {
                    v += b.level * rng.bipolar();
                    b.level *= burstFall;
                } else {
                    // u is the share of the bubble's life that has passed. The pitch reaches freq
                    // * rise at u = 1, and the half sine opens and closes the bubble without a
                    // click; past u = 1 it is held at silence.
                    double u = static_cast<double>(b.age) / (life * kFs);
                    double f = b.freq * std::pow(rise, u);
                    b.phase += f / kFs;
                    v += b.level * std::sin(2 * kPi * b.phase) * std::sin(kPi * std::min(u, 1.0));
                }
                ++b.age;
            }
            std::erase_if(bursts, [&](const Burst& b) {
                return crackle ? b.level < 1e-4 : b.age > life * kFs;
            });
        } else {
            // Here the vibrato depth is a fraction of the pitch: 0.5 swings 440 Hz between 220 and
            // 660. Instruments give it in cents instead.
            double f = freq(t) * (1 + vibrato.depth * std::sin(2 * kPi * vibrato.rate * t));
            double dt = f / kFs;
            v = oscillator(w, phase, dt, rng);
            // The phase is summed step by step because f changes with time; computing it as f * t
            // would make it jump when the pitch moves. Wrapping keeps it in the [0, 1) that
            // oscillator expects.
            phase += dt;
            phase -= std::floor(phase);
        }
        if (ftype) {
            // The wobble moves the cutoff in octaves: depth 1 swings it between half and double.
            // process clamps whatever comes out.
            double cutoff = fcut(t) * std::pow(2.0, fwobble.depth * wobbleDrift.next(rng));
            v = svf.process(v, cutoff, fq, *ftype);
        }
        double amp = env(t);
        if (decay > 0) amp *= std::exp(-t / decay);
        amp *= 1 - tremolo.depth * (0.5 - 0.5 * std::cos(2 * kPi * tremolo.rate * t));
        if (flutter.depth > 0) amp *= 1 - flutter.depth * (0.5 + 0.5 * flutterDrift.next(rng));
        mono[static_cast<size_t>(i)] = static_cast<float>(v * amp);
    }
    mixInto(out, mono, std::lround(start * kFs), gain, p, false);
}

// ---- Music: instruments playing tracks of notes to a tempo.

struct Instrument {
    Wave wave = Wave::Sine;
    std::vector<std::pair<double, double>> partials{{1.0, 1.0}};
    double brightDecay = 0;
    double attack = 0.005, decay = 0.3, sustain = 0.5, release = 0.3;
    double detune = 0;  // cents
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
    double fmRatio = 0, fmIndex = 0, fmDecay = 0;
    bool pluck = false;
    double pluckDamping = 0.996, pluckBrightness = 0.5;
    std::optional<FilterType> filter;
    // A filterTrack above 0 replaces filterFreq with a multiple of the note's frequency: 4 puts
    // the cutoff of A4 at 1760 Hz.
    double filterFreq = 2000, filterQ = 0.707, filterTrack = 0;
};

// Starts from the defaults in Instrument and overrides what the JSON gives. The lower bounds above
// 0 on attack, decay, release and the FM decay matter, since adsr and voice divide by them.
Instrument instrument(const json& j, const std::string& where) {
    onlyKeys(j, where,
             {"wave", "partials", "brightDecay", "attack", "decay", "sustain", "release", "detune",
              "vibrato", "fm", "pluck", "filter"});
    Instrument in;
    in.wave = wave(text(j, where, "wave", "sine"), at(where, "wave"));
    if (j.contains("partials")) {
        std::string here = at(where, "partials");
        const json& ps = j["partials"];
        if (!ps.is_array() || ps.empty()) fail(here, "expected [[ratio, amplitude], ...]");
        in.partials.clear();
        for (const json& p : ps) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                fail(here, "each partial must be [ratio, amplitude]");
            }
            double r = p[0].get<double>(), a = p[1].get<double>();
            if (!(r > 0 && r <= 32 && a >= 0 && a <= 1))
                fail(here, "ratio in (0, 32], amp in [0, 1]");
            in.partials.emplace_back(r, a);
        }
    }
    in.brightDecay = number(j, where, "brightDecay", 0, 0, 100);
    in.attack = number(j, where, "attack", in.attack, 0.0005, 10);
    in.decay = number(j, where, "decay", in.decay, 0.001, 60);
    in.sustain = number(j, where, "sustain", in.sustain, 0, 1);
    in.release = number(j, where, "release", in.release, 0.005, 20);
    in.detune = number(j, where, "detune", 0, 0, 100);
    if (j.contains("vibrato")) {
        std::string here = at(where, "vibrato");
        onlyKeys(j["vibrato"], here, {"rate", "depth", "delay"});
        in.vibratoRate = number(j["vibrato"], here, "rate", 5, 0, 30);
        in.vibratoDepth = number(j["vibrato"], here, "depth", 10, 0, 200);
        in.vibratoDelay = number(j["vibrato"], here, "delay", 0, 0, 10);
    }
    if (j.contains("fm")) {
        std::string here = at(where, "fm");
        onlyKeys(j["fm"], here, {"ratio", "index", "decay"});
        in.fmRatio = number(j["fm"], here, "ratio", 1, 0.01, 32);
        in.fmIndex = number(j["fm"], here, "index", 1, 0, 50);
        in.fmDecay = number(j["fm"], here, "decay", 0.5, 0.001, 60);
    }
    if (j.contains("pluck")) {
        std::string here = at(where, "pluck");
        onlyKeys(j["pluck"], here, {"damping", "brightness"});
        in.pluck = true;
        in.pluckDamping = number(j["pluck"], here, "damping", 0.996, 0.9, 1);
        in.pluckBrightness = number(j["pluck"], here, "brightness", 0.5, 0, 1);
    }
    if (j.contains("filter")) {
        std::string here = at(where, "filter");
        onlyKeys(j["filter"], here, {"type", "freq", "q", "track"});
        in.filter = filterType(text(j["filter"], here, "type", ""), at(here, "type"));
        in.filterFreq = number(j["filter"], here, "freq", 2000, 10, 20000);
        in.filterQ = number(j["filter"], here, "q", 0.707, 0.1, 50);
        in.filterTrack = number(j["filter"], here, "track", 0, 0, 64);
    }
    return in;
}

// The loudness of a note at t seconds after its start, released at `gate`.
double adsr(const Instrument& in, double t, double gate) {
    auto held = [&](double s) {
        if (s < in.attack) return s / in.attack;
        return in.sustain + (1 - in.sustain) * std::exp(-(s - in.attack) / in.decay);
    };
    if (t < gate) return held(t);
    // The release starts from the level reached at gate, so a note let go during its attack does
    // not jump: with attack 0.1 and gate 0.05 it falls from 0.5. exp(-6.9) is about 0.001, or -60
    // dB, at the end of release.
    return held(gate) * std::exp(-6.9 * (t - gate) / in.release);
}

// Renders one note in mono with its release included, so it outlasts gate and can overlap the next
// note when mixed. gate is in seconds, and freq must be above 0, as the pluck divides by it.
std::vector<float> voice(const Instrument& in, double freq, double gate, double velocity,
                         Rng& rng) {
    double length = gate + in.release;
    long n = std::lround(length * kFs);
    std::vector<float> out(static_cast<size_t>(n));
    Svf svf;
    double cutoff = in.filterTrack > 0 ? freq * in.filterTrack : in.filterFreq;

    std::vector<double> line;
    size_t head = 0;
    if (in.pluck) {
        // Karplus-Strong: a noise-filled delay line one period long, averaged as it recirculates.
        line.resize(std::max<size_t>(2, static_cast<size_t>(std::lround(kFs / freq))));
        // Smooths the noise before it enters the line: brightness 1 keeps it raw, lower values
        // take away the highs of the pluck. At 440 Hz and 44.1 kHz the line holds 100 samples.
        double prev = 0;
        for (double& s : line) {
            double noise = rng.bipolar();
            prev = in.pluckBrightness * noise + (1 - in.pluckBrightness) * prev;
            s = prev;
        }
    }
    // One running phase per oscillator: with detune each partial has two, one sharp and one flat,
    // stored side by side. The loop below walks them with k in the same order.
    std::vector<double> phases(in.partials.size() * (in.detune > 0 ? 2 : 1), 0.0);
    double ampSum = 0;
    for (const auto& partial : in.partials) ampSum += partial.second;
    if (ampSum <= 0) ampSum = 1;
    double detuneUp = std::pow(2.0, in.detune / 1200), detuneDown = 1 / detuneUp;
    double fmPhase = 0;

    for (long i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kFs;
        double v = 0;
        if (in.pluck) {
            size_t nextHead = (head + 1) % line.size();
            double s = line[head];
            // Each pass replaces a sample by the damped mean of itself and its neighbour, so the
            // highs die first and the tone fades; a lower damping value shortens it.
            line[head] = in.pluckDamping * 0.5 * (s + line[nextHead]);
            head = nextHead;
            v = s;
        } else {
            double f = freq;
            if (in.vibratoDepth > 0 && t > in.vibratoDelay) {
                // Vibrato eases in over 0.3 s after its delay. The depth is in cents: 10 at full
                // swing moves the pitch by a factor of 2^(10/1200), about 0.6 percent.
                double ramp = std::min(1.0, (t - in.vibratoDelay) / 0.3);
                f *= std::pow(
                    2.0, ramp * in.vibratoDepth / 1200 * std::sin(2 * kPi * in.vibratoRate * t));
            }
            double fm = 0;
            if (in.fmIndex > 0) {
                fmPhase += f * in.fmRatio / kFs;
                // The index is in radians while phases are in cycles, hence the division by 2 pi.
                // fm shifts the phase of each partial by the same amount but is not added to
                // phases, so it does not build up.
                fm = in.fmIndex * std::exp(-t / in.fmDecay) * std::sin(2 * kPi * fmPhase) /
                     (2 * kPi);
            }
            size_t k = 0;
            for (const auto& [ratio, amp] : in.partials) {
                double fade = in.brightDecay > 0 ? std::exp(-t * (ratio - 1) * in.brightDecay) : 1;
                for (double detuned : {in.detune > 0 ? detuneUp : 1.0, detuneDown}) {
                    double dt = f * ratio * detuned / kFs;
                    double ph = phases[k] + fm;
                    ph -= std::floor(ph);
                    v += amp * fade * oscillator(in.wave, ph, dt, rng);
                    phases[k] += dt;
                    phases[k] -= std::floor(phases[k]);
                    ++k;
                    if (in.detune <= 0) break;
                }
            }
            v /= ampSum * (in.detune > 0 ? 2 : 1);
        }
        if (in.filter) v = svf.process(v, cutoff, in.filterQ, *in.filter);
        out[static_cast<size_t>(i)] = static_cast<float>(v * velocity * adsr(in, t, gate));
    }
    return out;
}

struct Note {
    double beat, beats, velocity;
    std::vector<double> freqs;  // empty for a rest; {0} for an unpitched hit
};

// Follows the MIDI numbering, where A4 is 69 and 440 Hz: C4 is 12 * 5 + 0 = 60, and Bb3 is 12 * 4
// + 11 - 1 = 58, about 233 Hz. The letter must be upper case, which keeps the note B and the flat
// sign b apart.
double noteFrequency(const std::string& name, const std::string& where) {
    if (name == "x") return 0;
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
    auto bad = [&]() { fail(where, "bad note '" + name + "' (C4, F#5, Bb3, x or r)"); };
    if (name.size() < 2 || !steps.contains(name[0])) bad();
    int semitone = steps.at(name[0]);
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') bad();
    int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

double parseNumber(const std::string& s, const std::string& where) {
    try {
        size_t used = 0;
        double d = std::stod(s, &used);
        // stod stops at the first character it cannot use, so "1.5x" would pass as 1.5 without
        // this; the throw lands in the catch below with stod's own errors.
        if (used != s.size()) throw std::invalid_argument(s);
        return d;
    } catch (const std::exception&) {
        fail(where, "bad number '" + s + "'");
    }
}

// Tokens NOTE[+NOTE...][:BEATS][@VELOCITY]; a missing length repeats the previous one, 'r' rests
// and '|' marks bars for the reader only.
std::vector<Note> notes(const std::string& score, const std::string& where, double& length) {
    std::vector<Note> out;
    double beat = 0, beats = 1;
    size_t pos = 0;
    while (pos < score.size()) {
        size_t end = score.find_first_of(" \t\n", pos);
        if (end == std::string::npos) end = score.size();
        std::string token = score.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty() || token == "|") continue;
        double velocity = 1;
        if (size_t a = token.find('@'); a != std::string::npos) {
            velocity = parseNumber(token.substr(a + 1), where);
            if (!(velocity >= 0 && velocity <= 1)) fail(where, "velocity must lie in [0, 1]");
            token.resize(a);
        }
        if (size_t c = token.find(':'); c != std::string::npos) {
            beats = parseNumber(token.substr(c + 1), where);
            if (!(beats > 0 && beats <= 64)) fail(where, "length must lie in (0, 64] beats");
            token.resize(c);
        }
        Note note{beat, beats, velocity, {}};
        if (token != "r") {
            size_t from = 0;
            // The <= lets an empty last name through to noteFrequency, so "C4+" or a bare ":2" is
            // an error and not silently dropped.
            while (from <= token.size()) {
                size_t plus = token.find('+', from);
                if (plus == std::string::npos) plus = token.size();
                note.freqs.push_back(noteFrequency(token.substr(from, plus - from), where));
                from = plus + 1;
            }
        }
        out.push_back(std::move(note));
        beat += beats;
    }
    length = beat;
    return out;
}

struct Echo {
    double seconds = 0, feedback = 0, mix = 0;
    bool spread = false;
};

// Feedback echo as a sum of taps, each a copy delayed once more, so a looping buffer gets the
// echoes of its end at its beginning.
void applyEcho(Audio& out, const Echo& e, bool wrap) {
    if (e.mix <= 0 || e.seconds <= 0) return;
    // Taps read from this copy, as reading from out would echo the echoes already added.
    const Audio dry = out;
    long frames = static_cast<long>(out.frames());
    long delay = std::lround(e.seconds * kFs);
    double level = e.mix;
    // Tap n sits n * delay later at mix * feedback^(n - 1). With mix 0.25 and feedback 0.3 the
    // levels are 0.25, 0.075, 0.0225, 0.00675 and 0.002; the sixth falls below 0.001 and ends the
    // loop.
    for (int tap = 1; level > 1e-3 && tap < 64; ++tap, level *= e.feedback) {
        for (long f = 0; f < frames; ++f) {
            long to = f + tap * delay;
            if (wrap) {
                to %= frames;
            } else if (to >= frames) {
                break;
            }
            for (int c = 0; c < out.channels; ++c) {
                // With spread, odd taps swap left and right, so the echoes bounce between the
                // sides.
                int from = e.spread && out.channels == 2 && tap % 2 == 1 ? 1 - c : c;
                out.samples[static_cast<size_t>(to * out.channels + c)] += static_cast<float>(
                    level * dry.samples[static_cast<size_t>(f * out.channels + from)]);
            }
        }
        if (e.feedback <= 0) break;
    }
}

Echo echo(const json& j, const std::string& where) {
    Echo e;
    if (!j.contains("echo")) return e;
    std::string here = at(where, "echo");
    onlyKeys(j["echo"], here, {"seconds", "feedback", "mix", "spread"});
    e.seconds = number(j["echo"], here, "seconds", 0.3, 0.01, 4);
    e.feedback = number(j["echo"], here, "feedback", 0.3, 0, 0.9);
    e.mix = number(j["echo"], here, "mix", 0.25, 0, 1);
    if (j["echo"].contains("spread")) {
        if (!j["echo"]["spread"].is_boolean()) fail(at(here, "spread"), "expected true or false");
        e.spread = j["echo"]["spread"].get<bool>();
    }
    return e;
}

Audio renderMusic(const json& j) {
    onlyKeys(j, "",
             {"tempo", "beats", "loop", "channels", "peak", "rms", "seed", "tail", "echo",
              "instruments", "tracks"});
    double tempo = number(j, "", "tempo", 100, 20, 400);
    double beats = number(j, "", "beats", 0, 0, 1024);
    if (beats <= 0) fail("beats", "missing");
    bool loop = false;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) fail("loop", "expected true or false");
        loop = j["loop"].get<bool>();
    }
    double secondsPerBeat = 60 / tempo;
    Audio out;
    out.channels = static_cast<int>(number(j, "", "channels", 2, 1, 2));
    // A loop gets no tail: its buffer is exactly the piece, and releases wrap to the start. At
    // tempo 100, 16 beats make 9.6 s, which is 423360 frames at 44.1 kHz.
    double tail = loop ? 0 : number(j, "", "tail", 1, 0, 30);
    long frames = std::lround((beats * secondsPerBeat + tail) * kFs);
    out.samples.assign(static_cast<size_t>(frames * out.channels), 0.0f);
    // The voices draw from this one generator in track order, so changing a plucked or noise track
    // can also change the noise of those after it.
    Rng rng(static_cast<uint64_t>(number(j, "", "seed", 1, 0, 1e9)));

    if (!j.contains("instruments") || !j["instruments"].is_object()) {
        fail("instruments", "expected an object of named instruments");
    }
    std::map<std::string, Instrument> instruments;
    for (const auto& [name, def] : j["instruments"].items()) {
        instruments[name] = instrument(def, "instruments." + name);
    }
    if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty()) {
        fail("tracks", "expected a list of tracks");
    }
    for (size_t t = 0; t < j["tracks"].size(); ++t) {
        const json& track = j["tracks"][t];
        std::string where = "tracks[" + std::to_string(t) + "]";
        onlyKeys(track, where, {"instrument", "notes", "gain", "pan", "legato"});
        std::string name = text(track, where, "instrument", "");
        if (!instruments.contains(name)) fail(at(where, "instrument"), "unknown instrument");
        const Instrument& in = instruments[name];
        double gain = number(track, where, "gain", 1, 0, 10);
        double p = number(track, where, "pan", 0, -1, 1);
        double legato = number(track, where, "legato", 0.9, 0.05, 2);
        double length = 0;
        std::vector<Note> score =
            notes(text(track, where, "notes", ""), at(where, "notes"), length);
        // The score must fill the piece a whole number of times: 4 beats in a piece of 16 play
        // four times, 6 beats are an error. An empty score has length 0 and is caught by the test
        // on length.
        double repeats = beats / length;
        if (length <= 0 || std::abs(repeats - std::round(repeats)) > 1e-6) {
            fail(at(where, "notes"), "lasts " + std::to_string(length) +
                                         " beats, which does not divide the piece's " +
                                         std::to_string(beats));
        }
        for (long r = 0; r < std::lround(repeats); ++r) {
            for (const Note& note : score) {
                double onset = (note.beat + static_cast<double>(r) * length) * secondsPerBeat;
                for (double f : note.freqs) {
                    // An unpitched hit has frequency 0, and 1000 Hz takes its place so that voice
                    // has something to divide by. The gate is the written length times legato, so
                    // a value above 1 holds a note into the next.
                    std::vector<float> v =
                        voice(in, f > 0 ? f : 1000, note.beats * secondsPerBeat * legato,
                              note.velocity, rng);
                    mixInto(out, v, std::lround(onset * kFs), gain, p, loop);
                }
            }
        }
    }
    applyEcho(out, echo(j, ""), loop);
    return out;
}

Audio renderEffect(const json& j) {
    onlyKeys(j, "", {"seconds", "channels", "peak", "rms", "seed", "layers"});
    double seconds = number(j, "", "seconds", 0, 0, 600);
    if (seconds <= 0) fail("seconds", "missing");
    Audio out;
    out.channels = static_cast<int>(number(j, "", "channels", 1, 1, 2));
    out.samples.assign(static_cast<size_t>(std::lround(seconds * kFs) * out.channels), 0.0f);
    auto seed = static_cast<uint64_t>(number(j, "", "seed", 1, 0, 1e9));
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty()) {
        fail("layers", "expected a list of layers");
    }
    for (size_t i = 0; i < j["layers"].size(); ++i) {
        // Each layer has its own seed, so editing one leaves the noise of the others as it was,
        // unlike the tracks of a score.
        renderLayer(j["layers"][i], "layers[" + std::to_string(i) + "]", out, seed * 131 + i);
    }
    return out;
}

// Starts a loop where every channel is near zero on both sides of the seam, within its first
// moments; the loop stays whole because the buffer is rotated, not cut.
void rotateToQuietStart(Audio& a) {
    size_t frames = a.frames(), best = 0;
    auto ch = static_cast<size_t>(a.channels);
    double quietest = 1e30;
    // Looks only at the first 0.08 s, 3528 frames at 44.1 kHz, so the music is shifted by less
    // than that.
    size_t window = std::min(frames, static_cast<size_t>(0.08 * kFs));
    for (size_t f = 0; f < window; ++f) {
        size_t before = (f + frames - 1) % frames;
        double level = 0;
        for (size_t c = 0; c < ch; ++c) {
            level = std::max(level, static_cast<double>(std::abs(a.samples[f * ch + c]) +
                                                        std::abs(a.samples[before * ch + c])));
        }
        if (level < quietest) quietest = level, best = f;
    }
    std::rotate(a.samples.begin(), a.samples.begin() + static_cast<long>(best) * a.channels,
                a.samples.end());
}

// Ramps the ends so a one-shot starts and ends on silence: briefly at the start, where a click's
// edge is its character, longer at the end, where a tail may be cut.
void fadeEnds(Audio& a) {
    size_t frames = a.frames();
    auto ramp = [&](double seconds, bool start) {
        // Capped at half the length so that the two ramps do not overlap in a very short sound. At
        // 44.1 kHz they otherwise take 13 and 88 frames, and the outermost frame becomes exactly
        // 0.
        size_t n = std::min(frames / 2, static_cast<size_t>(seconds * kFs));
        for (size_t f = 0; f < n; ++f) {
            float g = static_cast<float>(f) / static_cast<float>(n);
            size_t frame = start ? f : frames - 1 - f;
            for (int c = 0; c < a.channels; ++c) {
                a.samples[frame * static_cast<size_t>(a.channels) + c] *= g;
            }
        }
    };
    ramp(0.0003, true);
    ramp(0.002, false);
}

// Leaves the body of the signal alone and bends the rare transients above the knee smoothly
// under the ceiling; memoryless, so a loop stays seamless.
double softLimit(double x, double ceiling) {
    // The bend leaves the knee with slope 1, so there is no corner, and tends to the ceiling. With
    // ceiling 1, an input of 1 gives 0.7 + 0.3 * tanh(1), about 0.93.
    double knee = 0.7 * ceiling, mag = std::abs(x);
    if (mag <= knee) return x;
    double bent = knee + (ceiling - knee) * std::tanh((mag - knee) / (ceiling - knee));
    return x < 0 ? -bent : bent;
}

}  // namespace

Audio render(const json& j) {
    if (!j.is_object()) fail("sound", "expected an object");
    bool music = j.contains("tracks");
    Audio a = music ? renderMusic(j) : renderEffect(j);
    double peakDb = number(j, "", "peak", -3, -40, 0);
    float peak = 0;
    double energy = 0;
    for (float s : a.samples) {
        peak = std::max(peak, std::abs(s));
        energy += static_cast<double>(s) * s;
    }
    if (!(peak > 1e-9f)) fail("sound", "renders to silence");
    double ceiling = std::pow(10.0, peakDb / 20);
    // With rms the signal is scaled to that average level and peak becomes the ceiling softLimit
    // bends towards; without it, peak is the level the loudest sample is scaled to. -3 dB is about
    // 0.71.
    if (j.contains("rms")) {
        double rms = std::sqrt(energy / static_cast<double>(a.samples.size()));
        double gain = std::pow(10.0, number(j, "", "rms", -20, -60, 0) / 20) / rms;
        for (float& s : a.samples) s = static_cast<float>(softLimit(s * gain, ceiling));
    } else {
        auto gain = static_cast<float>(ceiling / peak);
        for (float& s : a.samples) s *= gain;
    }
    if (music && j.value("loop", false)) {
        rotateToQuietStart(a);
    } else {
        fadeEnds(a);
    }
    return a;
}

void writeWav(const std::string& path, const Audio& a) {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw Error(path + ": cannot write");
    // The bytes go out low one first, as WAV asks, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        f.put(static_cast<char>(v & 0xff));
        f.put(static_cast<char>(v >> 8));
    };
    auto channels = static_cast<uint16_t>(a.channels);
    auto bytes = static_cast<uint32_t>(a.samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(kRate);
    u32(kRate * 2u * channels);
    u16(static_cast<uint16_t>(2 * channels));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float s : a.samples) {
        // Clamped before scaling, so the result fits int16_t; -1 becomes -32767, which keeps both
        // sides even.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // put and write only set the stream's state on failure; flushing here pushes out buffered
    // bytes so that a late write error, such as a full disk, is still reported.
    if (!f.flush()) throw Error(path + ": cannot write");
}

}  // namespace synth
