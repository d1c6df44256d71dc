#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>
#include <vector>

// A one-route HTTP server on 127.0.0.1 for the tests: every connection gets the same raw
// response, or, when stalling, is held open without a byte until the server goes.
class LocalHttpServer : private juce::Thread
{
public:
    static LocalHttpServer replying (int status, const juce::String& body, const juce::String& extraHeaders = {})
    {
        // The move constructor is deleted, so returning by value relies on C++17's guaranteed
        // elision of the prvalue.
        return LocalHttpServer (response (status, body, extraHeaders), false);
    }
    static LocalHttpServer stalling() { return LocalHttpServer ({}, true); }

    LocalHttpServer (LocalHttpServer&& other) = delete;
    ~LocalHttpServer() override
    {
        signalThreadShouldExit();
        // run() polls every 20 ms, so it sees the exit flag well within this two-second wait.
        stopThread (2000);
    }

    juce::String baseAddress() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()) + "/update/vorlash"; }

    juce::String firstRequestLine() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return requestLine;
    }
    int connections() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return connectionCount;
    }

    // A port on which nobody listens: one that was just bound and let go.
    static juce::String refusedBaseAddress()
    {
        // Binding port 0 lets the system pick a free port, which is read back before the socket is
        // closed.
        juce::StreamingSocket s;
        s.createListener (0, "127.0.0.1");
        const auto port = s.getBoundPort();
        s.close();
        return "http://127.0.0.1:" + juce::String (port) + "/update/vorlash";
    }

    static juce::String response (int status, const juce::String& body, const juce::String& extraHeaders)
    {
        // Content-Length counts UTF-8 bytes, not characters, so a body of "é" gives 2. Each extra
        // header must end in CRLF, since only one more CRLF closes the header block.
        return "HTTP/1.1 " + juce::String (status) + " Status\r\nContent-Type: text/plain\r\nContent-Length: "
               + juce::String ((int) body.getNumBytesAsUTF8()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    LocalHttpServer (juce::String rawResponse, bool stall) : juce::Thread ("test http server"), raw (std::move (rawResponse)), stalls (stall)
    {
        listener.createListener (0, "127.0.0.1");
        startThread();
    }

    void run() override
    {
        std::vector<std::unique_ptr<juce::StreamingSocket>> held;
        while (! threadShouldExit())
        {
            // A short wait instead of blocking in accept lets the loop notice threadShouldExit.
            if (listener.waitUntilReady (true, 20) != 1)
                continue;
            std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());
            if (client == nullptr)
                continue;

            const auto line = readRequestLine (*client);
            {
                const std::lock_guard<std::mutex> lock (mutex);
                // Only the first connection's request line is kept; later ones are only counted.
                if (connectionCount++ == 0)
                    requestLine = line;
            }
            if (stalls)
            {
                // Stalled clients stay open in held until run returns and the vector frees them.
                held.push_back (std::move (client));
                continue;
            }
            client->write (raw.toRawUTF8(), (int) raw.getNumBytesAsUTF8());
        }
    }

    juce::String readRequestLine (juce::StreamingSocket& client)
    {
        juce::MemoryOutputStream request;
        char c = 0;
        // Reads one byte at a time up to the blank line that ends the headers, so a body is never
        // waited for. A failed read or a closed peer ends the loop early with whatever arrived.
        while (! threadShouldExit() && ! request.toString().contains ("\r\n\r\n"))
        {
            if (client.waitUntilReady (true, 20) != 1)
                continue;
            if (client.read (&c, 1, false) != 1)
                break;
            request.writeByte (c);
        }
        return request.toString().upToFirstOccurrenceOf ("\r\n", false, false);
    }

    juce::StreamingSocket listener;
    const juce::String raw;
    const bool stalls;
    // Guards requestLine and connectionCount, which the server thread writes and the test thread
    // reads.
    mutable std::mutex mutex;
    juce::String requestLine;
    int connectionCount = 0;
};
