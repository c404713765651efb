#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace cg {
namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// Files from this size up (six seconds of CD-quality stereo) are read as they play: decoded,
// a recipe's music would take as much memory as all of its art.
constexpr std::uintmax_t kStreamedBytes = std::uintmax_t(1) << 20;

}  // namespace

SdlSound::SdlSound() : volume_(MIX_MAX_VOLUME) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    allocate(kInitialChannels);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, loaded] : chunks_) {
        if (loaded.chunk) Mix_FreeChunk(loaded.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::allocate(int channels) {
    Mix_AllocateChannels(channels);
    playbackOn_.resize(static_cast<size_t>(channels), 0);
    Mix_Volume(-1, volume_);
}

Mix_Chunk* SdlSound::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) {
        it->second.used = ++uses_;
        return it->second.chunk;
    }
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* c = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!c) std::fprintf(stderr, "cookgame: cannot play %s: %s\n", file.c_str(), SDL_GetError());
    chunks_.emplace(file, Loaded{c, ++uses_});
    trim(c);
    return c;
}

void SdlSound::trim(const Mix_Chunk* keep) {
    // The effects used last stay loaded, a screen's worth (the clicks and pours replayed most);
    // one used longer ago is read again when it comes back.
    constexpr size_t kKeptBytes = size_t(2) << 20;
    const auto sounding = [this](const Mix_Chunk* c) {
        for (int ch = 0; ch < static_cast<int>(playbackOn_.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
        return false;
    };
    for (;;) {
        size_t bytes = 0;
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            const Mix_Chunk* c = it->second.chunk;
            if (!c) continue;
            bytes += c->alen;
            if (c != keep && (oldest == chunks_.end() || it->second.used < oldest->second.used) &&
                !sounding(c))
                oldest = it;
        }
        if (bytes <= kKeptBytes || oldest == chunks_.end()) return;
        Mix_FreeChunk(oldest->second.chunk);
        chunks_.erase(oldest);
    }
}

int SdlSound::stream(const std::string& file, int loops) {
    std::error_code failed;
    const std::uintmax_t bytes = std::filesystem::file_size(file, failed);
    // Another long sound already on the stream: this one plays from memory beside it.
    if (failed || bytes < kStreamedBytes || Mix_PlayingMusic()) return 0;
    if (file != musicFile_) {
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(file.c_str());
        musicFile_ = music_ ? file : std::string();
        if (!music_) return 0;
    }
    // The stream, like a channel, counts plays; 0 and 1 both play once.
    if (Mix_PlayMusic(music_, std::max(loops, 1)) != 0) return 0;
    musicPlayback_ = next_++;
    return musicPlayback_;
}

int SdlSound::play(const std::string&, const std::string& file, int loops) {
    if (!open_) return 0;
    if (int id = stream(file, loops)) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    // The mixer counts repeats after the first play.
    int repeats = std::max(loops, 1) - 1;
    int channel = Mix_PlayChannel(-1, c, repeats);
    if (channel < 0 && static_cast<int>(playbackOn_.size()) < kMaxChannels) {
        allocate(std::min(kMaxChannels, static_cast<int>(playbackOn_.size()) * 2));
        channel = Mix_PlayChannel(-1, c, repeats);
    }
    if (channel < 0) return 0;
    int id = next_++;
    playbackOn_[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlSound::channelOf(int playback) const {
    if (playback <= 0) return -1;
    auto it = std::find(playbackOn_.begin(), playbackOn_.end(), playback);
    return it == playbackOn_.end() ? -1 : static_cast<int>(it - playbackOn_.begin());
}

bool SdlSound::playing(int playback) const {
    if (playback > 0 && playback == musicPlayback_) return Mix_PlayingMusic() != 0;
    int channel = channelOf(playback);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlSound::stop(int playback) {
    if (playback > 0 && playback == musicPlayback_) {
        Mix_HaltMusic();
        musicPlayback_ = 0;
        return;
    }
    int channel = channelOf(playback);
    if (channel < 0) return;
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    playbackOn_[static_cast<size_t>(channel)] = 0;
}

void SdlSound::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musicPlayback_ = 0;
    std::fill(playbackOn_.begin(), playbackOn_.end(), 0);
}

void SdlSound::setVolume(double volume, double pan) {
    if (!open_) return;
    if (std::isfinite(volume)) {
        volume_ = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        Mix_Volume(-1, volume_);
        Mix_VolumeMusic(volume_);
    }
    if (std::isfinite(pan)) {
        pan = std::clamp(pan, -1.0, 1.0);
        auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
        auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
        Mix_SetPanning(MIX_CHANNEL_POST, left, right);
    }
}

}  // namespace cg
