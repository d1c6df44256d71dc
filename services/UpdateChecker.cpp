/*
 * Runs one update check at a time on a worker thread and hands its answer to the message thread.
 * start creates a shared Request and a thread running run. run calls fetch, which calls interpret,
 * then marks the request finished under its mutex and posts the callback with callAsync. The
 * checker and worker share only the Request: cancel flags it and cancels any registered stream.
 * The destructor waits briefly for finished before joining or detaching. delivered and
 * receiverGone are touched only on the message thread, so the posted call alone decides whether
 * the callback still runs.
 */
#include "services/UpdateChecker.h"
#include "engine/processor/Utf8Validation.h"
#include "services/AppVersion.h"
#include "services/WebAddress.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace
{
// How long destruction waits for a cancelled request to wind down before leaving it behind.
constexpr int cancelWaitMs = 800;
constexpr int httpOk = 200;
constexpr int readChunkBytes = 1024;

UpdateChecker::Reply failure (const juce::String& problem)
{
    return { false, false, {}, problem };
}
} // namespace

// What the checker and its worker share; the worker keeps it alive after the checker is gone.
struct UpdateChecker::Request
{
    UpdateChecker::Callback callback;
    // Atomic because fetch reads it between reads without holding the mutex.
    std::atomic<bool> cancelled { false };

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;                   // guarded by mutex
    juce::WebInputStream* stream = nullptr;  // guarded by mutex

    // Message thread only.
    bool delivered = false;
    bool receiverGone = false;

    // The flag is set before locking: a fetch that has not registered its stream yet sees it under
    // the same lock and never connects, and a registered stream is cancelled while the lock keeps
    // it from being destroyed.
    void cancel()
    {
        cancelled = true;
        const std::lock_guard<std::mutex> lock (mutex);
        if (stream != nullptr)
            stream->cancel();
    }
};

UpdateChecker::UpdateChecker() : UpdateChecker (Options {}) {}

UpdateChecker::UpdateChecker (Options o) : options (std::move (o)) {}

UpdateChecker::~UpdateChecker()
{
    if (current == nullptr)
        return;

    // Set first so that an answer already posted, which runs later on this thread, finds it and
    // drops the callback.
    current->receiverGone = true;
    current->cancel();

    std::unique_lock<std::mutex> lock (current->mutex);
    const bool ended = current->ended.wait_for (lock, std::chrono::milliseconds (cancelWaitMs),
                                                [this] { return current->finished; });
    lock.unlock();
    if (ended)
        worker.join();
    else
        worker.detach(); // it owns everything it touches and posts nothing once receiverGone is set
}

bool UpdateChecker::isRunning() const noexcept
{
    return current != nullptr && ! current->delivered;
}

void UpdateChecker::setOptions (Options o) { options = std::move (o); }

bool UpdateChecker::acceptsRequestAddress (const juce::String& address)
{
    return WebAddress::isSafeHttps (address) || WebAddress::isLoopbackHttp (address);
}

bool UpdateChecker::start (Callback callback)
{
    if (isRunning())
        return false;

    // The previous worker has posted its answer, the last thing it does.
    if (worker.joinable())
        worker.join();

    current = std::make_shared<Request>();
    current->callback = std::move (callback);
    // The URL and options are copied into the thread, so setOptions during a check affects only
    // the next one.
    worker = std::thread (run, current, juce::URL (requestAddress (options.baseAddress)), options);
    return true;
}

juce::String UpdateChecker::requestAddress (const juce::String& baseAddress)
{
    auto base = baseAddress.trim();
    while (base.endsWithChar ('/'))
        base = base.dropLastCharacters (1);
    return base + "/" + AppVersion::text + "/" + AppVersion::platformWord();
}

void UpdateChecker::run (std::shared_ptr<Request> request, juce::URL url, Options options)
{
    const auto reply = fetch (*request, url, options);
    {
        const std::lock_guard<std::mutex> lock (request->mutex);
        request->finished = true;
    }
    request->ended.notify_all();

    // The posted call holds its own copy of the reply and a share of the request, so it stays
    // valid after the checker is destroyed.
    juce::MessageManager::callAsync ([request, reply] {
        // Set even when the callback is skipped, so isRunning turns false and a new check can
        // start.
        request->delivered = true;
        if (! request->receiverGone && request->callback)
            request->callback (reply.ok, reply.updateAvailable, reply.downloadAddress);
    });
}

UpdateChecker::Reply UpdateChecker::fetch (Request& request, const juce::URL& url, const Options& options)
{
    const auto address = url.toString (true);
    if (! acceptsRequestAddress (address))
        return failure ("The update address is not a safe https address: " + address.quoted());

    juce::WebInputStream stream (url, false);
    // With no redirects followed, only the checked address can answer; a redirect status then
    // fails in interpret as not 200.
    stream.withConnectionTimeout (options.connectTimeoutMs).withNumRedirectsToFollow (0);

    // Registered for cancelling while it lives; unregistered before it is destroyed.
    struct Registration
    {
        Request& r;
        // registration is declared after stream, so it is destroyed first and clears the pointer
        // before the stream goes.
        ~Registration()
        {
            const std::lock_guard<std::mutex> lock (r.mutex);
            r.stream = nullptr;
        }
    };
    {
        const std::lock_guard<std::mutex> lock (request.mutex);
        if (request.cancelled)
            return failure ("Cancelled.");
        request.stream = &stream;
    }
    const Registration registration { request };

    if (! stream.connect (nullptr) || request.cancelled)
        return failure ("Could not reach " + address.quoted());

    const int status = stream.getStatusCode();
    juce::MemoryOutputStream body;
    char buffer[readChunkBytes];
    // At most one byte past the limit is read, enough to tell an over-long reply: with 4096 and
    // full 1024-byte chunks, the fifth read asks for 1 byte.
    while (! request.cancelled && body.getDataSize() <= (size_t) maxReplyBytes)
    {
        const auto wanted = juce::jmin ((int) sizeof (buffer), maxReplyBytes + 1 - (int) body.getDataSize());
        const int got = stream.read (buffer, wanted);
        if (got <= 0)
            break;
        body.write (buffer, (size_t) got);
    }

    if (request.cancelled)
        return failure ("Cancelled.");
    // An over-long body is left for interpret to reject by its size, whatever the stream's state.
    if (body.getDataSize() <= (size_t) maxReplyBytes && stream.isError())
        return failure ("The reply broke off.");
    return interpret (status, body.getMemoryBlock(), options.makerHost);
}

UpdateChecker::Reply UpdateChecker::interpret (int statusCode, const juce::MemoryBlock& body, const juce::String& makerHost)
{
    if (statusCode != httpOk)
        return failure ("The server answered with status " + juce::String (statusCode) + ".");
    if (body.getSize() > (size_t) maxReplyBytes)
        return failure ("The reply is longer than an answer can be.");
    if (! isWellFormedUtf8 (static_cast<const char*> (body.getData()), body.getSize()))
        return failure ("The reply is not text.");

    const auto text = juce::String::fromUTF8 (static_cast<const char*> (body.getData()), (int) body.getSize()).trim();
    if (text == noUpdateReply)
        return { true, false, {}, {} };
    if (WebAddress::isSafeHttpsOnHost (text, makerHost))
        return { true, true, text, {} };
    return failure ("The reply is neither \"no-update\" nor a download address on " + makerHost + ".");
}
