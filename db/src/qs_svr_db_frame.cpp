// The library frame: registries, names and diagnostics.
#include "qs_svr_db_frame.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "qs_svr_db_messages.h"

namespace qs {

bool RegistryBase::Create(uint32_t slots) {
  Release();
  slots_ = NewArray<void*>(slots == 0 ? 1 : slots);
  if (slots_ == nullptr) return false;
  capacity_ = slots;
  count_ = 0;
  return true;
}

void RegistryBase::Release() {
  slots_.reset();
  capacity_ = 0;
  count_ = 0;
}

bool RegistryBase::Add(void* object) {
  if (slots_ == nullptr || object == nullptr) return false;
  for (uint32_t i = 0; i < capacity_; ++i) {
    if (slots_[i] == nullptr) {
      slots_[i] = object;
      ++count_;
      return true;
    }
  }
  return false;
}

void RegistryBase::Remove(const void* object) {
  if (slots_ == nullptr || object == nullptr) return;
  for (uint32_t i = 0; i < capacity_; ++i) {
    if (slots_[i] == object) {
      slots_[i] = nullptr;
      --count_;
      return;
    }
  }
}

bool RegistryBase::Contains(const void* handle) const {
  if (slots_ == nullptr || handle == nullptr) return false;
  for (uint32_t i = 0; i < capacity_; ++i)
    if (slots_[i] == handle) return true;
  return false;
}

Library& Lib() {
  static Library library;
  return library;
}

bool NamesEqual(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  return std::strncmp(a, b, QS_DB_NAME_LEN) == 0;
}

bool NameEmpty(const char* name) {
  return name == nullptr || name[0] == '\0';
}

bool InCallback(const uint32_t* tableBusy) {
  const Library& lib = Lib();
  if (lib.imageCallbacksRunning == 0 && (tableBusy == nullptr || *tableBusy == 0)) return false;
  PrintParamError();
  return true;
}

namespace {

// The handler until the caller sets one: standard output through stdio, so
// the bytes, the stream and its buffering are those of a plain printf.
void WriteToStandardOutput(const char* text, void* /*context*/) {
  std::fputs(text, stdout);
}

// Kept apart from Library: it outlives DeInit and may be set before Init.
struct MessageSink {
  QS_DB_MESSAGE_FN handler = WriteToStandardOutput;
  void* context = nullptr;
};

MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

// Room for every fixed text with its numbers; a longer one (a long path)
// is formatted into a buffer of its own size.
constexpr size_t kTextRoom = 512;

// A handler is the caller's code: an exception from it must not unwind
// through the export that reported, so it is dropped with the text.
void Deliver(const MessageSink& sink, const char* text) noexcept {
  try {
    sink.handler(text, sink.context);
  } catch (...) {
  }
}

}  // namespace

void SayText(const char* text) noexcept {
  const MessageSink sink = Sink();  // a copy: the handler may set another
  if (sink.handler != nullptr) Deliver(sink, text);
}

void Say(const char* format, ...) noexcept {
  const MessageSink sink = Sink();
  if (sink.handler == nullptr) return;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  char room[kTextRoom];
  const int length = std::vsnprintf(room, sizeof room, format, args);
  va_end(args);
  if (length >= 0 && size_t(length) < sizeof room) {
    Deliver(sink, room);
  } else if (length >= 0) {
    std::unique_ptr<char[]> text(new (std::nothrow) char[size_t(length) + 1]);
    // Without memory, the text as far as it fits: a diagnostic is never lost whole.
    if (text != nullptr) std::vsnprintf(text.get(), size_t(length) + 1, format, again);
    Deliver(sink, text != nullptr ? text.get() : room);
  }
  va_end(again);
}

void PrintParamError() {
  SayText(msg::kParamError);
}
void PrintErrno(int32_t status) {
  Say(msg::kErrno, static_cast<unsigned>(status));
}
void PrintFailed() {
  SayText(msg::kFailed);
}

}  // namespace qs

using namespace qs;

// Neither takes part in the start check: the handler is the caller's
// setting, not the library's state.
int32_t QS_SVR_DB_SetMessageHandler(QS_DB_MESSAGE_FN pfnMessage, void* pContext) {
  Sink() = MessageSink{pfnMessage, pContext};
  return QS_DB_SUCCESS;
}

int32_t QS_SVR_DB_GetMessageHandler(QS_DB_MESSAGE_FN* ppfnMessage, void** ppContext) {
  if (ppfnMessage != nullptr) *ppfnMessage = Sink().handler;
  if (ppContext != nullptr) *ppContext = Sink().context;
  return QS_DB_SUCCESS;
}
