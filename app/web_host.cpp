#include "app/web_host.h"

#include <string>
#include <string_view>

#include "engine/host/simulated_host.h"
#include "game/i18n/localization_manager.h"
#include "web/page.h"

namespace veldt {

namespace {

// The page answers the video through a plain C callback: the one page of the program.
WebHostPage* showing_page = nullptr;

}  // namespace

WebHostPage::WebHostPage(SimulatedHost& host) : host_(host) {
  showing_page = this;
}

WebHostPage::~WebHostPage() {
  if (showing_page == this) showing_page = nullptr;
}

void WebHostPage::video_done(int paid) {
  WebHostPage* page = showing_page;
  if (!page) return;
  page->video_showing_ = false;
  if (paid)
    page->host_.pay();
  else
    page->host_.close();
}

void WebHostPage::update() {
  // Toasts are taken from the host's record of calls, so each shows once, for the page's time.
  constexpr std::string_view kToast = "showTip ";
  for (const std::string& call : host_.calls().since(calls_seen_))
    if (call.starts_with(kToast)) veldt_page_toast(call.c_str() + kToast.size(), 0);
  calls_seen_ = host_.calls().size();
  const bool opening = (host_.video_pending() && !video_showing_) ||
                       host_.notice() != SimulatedHost::Notice::None;
  // The page's sheets speak as the game does when they open.
  const bool chinese = opening && game::LocalizationManager::GetInstance()->language ==
                                      game::LocalizationManager::chinese;
  if (opening) {
    const HostWords words = host_words(chinese);
    veldt_page_speak(chinese ? "zh" : "en", words.video_title, words.video_note, words.close);
  }
  if (host_.video_pending() && !video_showing_) {
    video_showing_ = true;
    veldt_page_rewarded_video(kVideoSeconds, &WebHostPage::video_done);
  }
  // The page keeps the notice up until its own button closes it; the game goes on under it.
  if (host_.notice() != SimulatedHost::Notice::None) {
    const NoticeText text = notice_text(host_.notice(), chinese);
    veldt_page_notice(text.title, text.body, "");
    host_.close_notice();
  }
}

}  // namespace veldt
