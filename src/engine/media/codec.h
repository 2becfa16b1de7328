#pragma once

// The thin layer over FFmpeg. Only this folder's sources include it.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <span>

namespace Engine::Codec {

struct Free {
    void operator()(AVIOContext* input) const;
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

/// Splits an mp3 or mp4 into packets. FFmpeg sees these bytes and nothing else: a file that names
/// other files or network addresses, as playlists do, cannot make it open them.
class Demuxer {
public:
    /// The bytes must outlive the demuxer. Throws when they are of neither format.
    explicit Demuxer(std::span<const std::uint8_t> bytes);
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;

    std::span<AVStream* const> Streams() const { return {format->streams, format->nb_streams}; }

    /// The next packet, valid until the next call; null at the end.
    const AVPacket* NextPacket();

    /// Goes to the last key frame at or before a timestamp of that stream.
    void Seek(int stream, std::int64_t timestamp);

private:
    static int ReadBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    Owned<AVIOContext> input;
    Owned<AVFormatContext> format;
    Owned<AVPacket> packet{av_packet_alloc()};
};

/// Decodes one stream, frame by frame.
class Decoder {
public:
    /// Throws when the stream's codec is unknown.
    Decoder(std::span<const std::uint8_t> bytes, int stream);

    /// The next frame, valid until the next call; null at the end. Damaged packets are skipped.
    const AVFrame* NextFrame();

    void Seek(std::int64_t timestamp);
    AVStream& Stream() const { return *demuxer.Streams()[stream]; }

private:
    Demuxer demuxer;
    int stream;
    Owned<AVCodecContext> codec;
    Owned<AVFrame> frame{av_frame_alloc()};
};

}  // namespace Engine::Codec
