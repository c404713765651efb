/*
 * Hands each request straight to a function in the page's script and keeps no state of its own.
 */
#include "platform/web/web_services.h"

namespace cg {

extern "C" {
// The page's side, in host.js.
void cgw_open(const char* url);
void cgw_exit();
void cgw_keep_awake();
void cgw_cursor(int visible, int hand);
void cgw_message(const char* text);
}

// A URL that isWebUrl() rejects is dropped silently, so the caller gets no sign of it.
void WebLinks::open(const std::string& url) {
    if (isWebUrl(url)) cgw_open(url.c_str());
}

void WebLifecycle::exit() {
    cgw_exit();
}

void WebLifecycle::keepAwake() {
    cgw_keep_awake();
}

void showCursor(bool visible, bool hand) {
    cgw_cursor(visible, hand);
}

void showMessage(const std::string& text) {
    cgw_message(text.c_str());
}

}  // namespace cg
