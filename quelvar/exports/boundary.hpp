// The C boundary: turns the caller's texts into views and copies, stores results in the caller's
// areas, and catches everything, so that no exception ever reaches a host.
#pragma once

#include "platform/platform.hpp"
#include "quelvar.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace qv::exports {

// Stores a count in the caller's 32-bit integer, when it gave one.
inline void storeInt(std::int32_t* p, std::size_t v) {
    if (p != nullptr) *p = static_cast<std::int32_t>(std::min<std::size_t>(v, INT32_MAX));
}

// A short text parameter: a length byte and the characters. Null reads as the empty text.
inline std::string_view shortText(const unsigned char* p) {
    if (p == nullptr) return {};
    return {reinterpret_cast<const char*>(p + 1), p[0]};
}

// The caller's in-place text, read no further than its capacity.
inline std::string inPlaceText(const unsigned char* p, std::size_t capacity) {
    const std::size_t n = std::min<std::size_t>(p[0], capacity);
    return {reinterpret_cast<const char*>(p + 1), n};
}

// A capacity argument, held to what a short text can be.
inline std::size_t capacityOf(std::int32_t c) {
    return static_cast<std::size_t>(std::clamp(c, 0, 255));
}

// A width argument: only its low byte counts.
inline std::size_t widthOf(std::int32_t w) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(w) & 0xFFu);
}

// Stores a short text in the caller's area, cut to the capacity.
inline void storeShort(unsigned char* area, std::string_view text, std::size_t capacity = 255) {
    const std::size_t n = std::min(text.size(), capacity);
    area[0] = static_cast<unsigned char>(n);
    if (n > 0) std::memcpy(area + 1, text.data(), n);
}

// A counted text parameter, held by a reference for the duration of the call. The length comes
// from the header; a negative length reads as the empty text.
class CountedText {
  public:
    explicit CountedText(const unsigned char* p)
        : p_(const_cast<unsigned char*>(p)) {
        if (p_ == nullptr) return;
        QM_AdicionaReferencia(p_);
        std::int32_t length;
        std::memcpy(&length, p_ - 4, sizeof length);
        if (length > 0) view_ = {reinterpret_cast<const char*>(p_), static_cast<std::size_t>(length)};
    }
    ~CountedText() {
        if (p_ != nullptr) QM_LiberaReferencia(p_);
    }
    CountedText(const CountedText&) = delete;
    CountedText& operator=(const CountedText&) = delete;
    std::string_view view() const { return view_; }

  private:
    unsigned char* p_;
    std::string_view view_{};
};

// The lock of the session: one thread at a time inside it, and a thread that already holds it (a
// message box that calls the library back) is told so instead of waiting for itself forever. The
// holder's thread number is kept beside the lock, so telling the two apart needs no per-thread
// storage. A lock that is free is taken with one atomic exchange; a thread that finds it taken
// sleeps on a condition until the holder gives it back.
class TrancaSessao {
  public:
    // Takes the lock for the calling thread and answers true; answers false, taking nothing, when
    // the calling thread holds it already.
    bool entra() noexcept {
        const std::uintptr_t eu = platform::idThread();
        std::uint32_t livre = 0;
        if (!estado_.compare_exchange_strong(livre, tomada, std::memory_order_acquire)) [[unlikely]] {
            // Only this thread ever writes its own number here, and it clears it before giving the
            // lock back: it reads its number only while it holds the lock.
            if (dono_.load(std::memory_order_relaxed) == eu) return false;
            espera();
        }
        dono_.store(eu, std::memory_order_relaxed);
        return true;
    }

    // Gives the lock back; wakes a thread that waits for it.
    void sai() noexcept {
        dono_.store(0, std::memory_order_relaxed);
        if (estado_.exchange(livre_, std::memory_order_release) == comEspera) [[unlikely]]
            acorda();
    }

  private:
    static constexpr std::uint32_t livre_ = 0, tomada = 1, comEspera = 2;

    // Marks the lock as awaited, so that its holder wakes a waiter when it gives it back, and sleeps
    // until the lock is free; the thread then holds it (still marked, which costs at most one
    // wake-up call that finds nobody).
    void espera() noexcept {
        std::unique_lock<std::mutex> l(m_);
        while (estado_.exchange(comEspera, std::memory_order_acquire) != livre_)
            cv_.wait(l);
    }
    void acorda() noexcept {
        // Taking the mutex orders the wake-up after a waiter that has marked the lock has gone to
        // sleep, so no wake-up is lost.
        { const std::lock_guard<std::mutex> l(m_); }
        cv_.notify_one();
    }

    std::atomic<std::uint32_t> estado_{livre_};
    std::atomic<std::uintptr_t> dono_{0};
    std::mutex m_;
    std::condition_variable cv_;
};

// Holds the session's lock for a scope; refused() when the calling thread held it already.
class GuardaSessao {
  public:
    explicit GuardaSessao(TrancaSessao& t) noexcept
        : t_(t.entra() ? &t : nullptr) {}
    ~GuardaSessao() {
        if (t_ != nullptr) t_->sai();
    }
    GuardaSessao(const GuardaSessao&) = delete;
    GuardaSessao& operator=(const GuardaSessao&) = delete;
    bool refused() const { return t_ == nullptr; }

  private:
    TrancaSessao* t_;
};

// Runs the core; any exception gives the export's failure value.
template <class R, class F> R guarded(R onFailure, F&& f) noexcept {
    try {
        return f();
    } catch (...) {
        return onFailure;
    }
}

template <class F> void guardedVoid(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

} // namespace qv::exports
