/*
 * Feeds an mp3 or mp4 held in memory to FFmpeg and takes packets, then frames, back out. Demuxer
 * gives FFmpeg callbacks that read and seek within the byte span; Decoder owns a Demuxer and
 * passes the codec the packets of one stream. Both act as cursors, so a result is overwritten by
 * the next call and a seek changes where that call reads. Failures to open throw, while reading
 * ends in null.
 */
#include "engine/media/codec.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Engine::Codec {
namespace {

constexpr int InputBufferSize = 4096;
constexpr std::int64_t MostPixels = 4096 * 4096;

/// Failures are reported by the caller in one line, with the file's name.
void SilenceLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

// An mp4 starts with a four-byte box size and then the box type, hence the offset. Everything else
// is tried as mp3, and opening it decides whether it is one.
const AVInputFormat* FormatOf(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view Mp4Mark = "ftyp";
    constexpr std::size_t MarkOffset = 4;
    const bool mp4 = bytes.size() >= MarkOffset + Mp4Mark.size() &&
                     std::equal(Mp4Mark.begin(), Mp4Mark.end(), bytes.begin() + MarkOffset);
    return av_find_input_format(mp4 ? "mp4" : "mp3");
}

}  // namespace

void Free::operator()(AVIOContext* input) const {
    // FFmpeg may have swapped the buffer for another, so it is freed through the context, which
    // does not free it itself.
    av_freep(&input->buffer);
    avio_context_free(&input);
}

Demuxer::Demuxer(std::span<const std::uint8_t> bytes) : bytes(bytes) {
    SilenceLibraryLog();
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(InputBufferSize));
    // The callbacks receive `this`, so the demuxer must stay at one address.
    input.reset(
        avio_alloc_context(buffer, InputBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));

    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = input.get();
    opened->io_open = RefuseToOpen;
    // On failure FFmpeg frees the context itself, which is why `format` takes ownership only
    // afterwards.
    if (avformat_open_input(&opened, "", FormatOf(bytes), nullptr) < 0) {
        throw std::runtime_error("it is not a whole mp3 or mp4 file");
    }
    format.reset(opened);
}

const AVPacket* Demuxer::NextPacket() {
    // av_read_frame overwrites the packet without releasing it, so its old data goes first. An
    // error ends the packets just as the end of the file does.
    av_packet_unref(packet.get());
    return av_read_frame(format.get(), packet.get()) < 0 ? nullptr : packet.get();
}

void Demuxer::Seek(int stream, std::int64_t timestamp) {
    av_seek_frame(format.get(), stream, timestamp, AVSEEK_FLAG_BACKWARD);
}

int Demuxer::ReadBytes(void* self, std::uint8_t* buffer, int size) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    // SeekBytes refuses offsets past the end, so this subtraction cannot wrap.
    const auto count = std::min<std::size_t>(size, demuxer.bytes.size() - demuxer.position);
    if (count == 0) return AVERROR_EOF;
    std::ranges::copy(demuxer.bytes.subspan(demuxer.position, count), buffer);
    demuxer.position += count;
    return static_cast<int>(count);
}

std::int64_t Demuxer::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& demuxer = *static_cast<Demuxer*>(self);
    const auto size = std::ssize(demuxer.bytes);
    // FFmpeg asks for the total size this way; the position must not move.
    if (whence == AVSEEK_SIZE) return size;
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    demuxer.position = offset;
    return offset;
}

Decoder::Decoder(std::span<const std::uint8_t> bytes, int stream) : demuxer(bytes), stream(stream) {
    const AVCodecParameters* parameters = Stream().codecpar;
    const AVCodec* kind = avcodec_find_decoder(parameters->codec_id);
    // An unknown codec still yields a context here and is turned down by the check on `kind`
    // below.
    codec.reset(avcodec_alloc_context3(kind));
    codec->pkt_timebase = Stream().time_base;
    codec->max_pixels = MostPixels;
    if (!kind || avcodec_parameters_to_context(codec.get(), parameters) < 0 ||
        avcodec_open2(codec.get(), kind, nullptr) < 0) {
        throw std::runtime_error("one of its tracks cannot be decoded");
    }
}

const AVFrame* Decoder::NextFrame() {
    for (;;) {
        // One packet may yield several frames or none, so the codec is emptied before it is given
        // more.
        const int status = avcodec_receive_frame(codec.get(), frame.get());
        if (status == 0) return frame.get();
        if (status == AVERROR_EOF) return nullptr;

        const AVPacket* packet = demuxer.NextPacket();
        if (packet && packet->stream_index != stream) continue;
        // No packet tells the codec to give up the frames that it still holds.
        const bool refused = avcodec_send_packet(codec.get(), packet) < 0;
        // A refused packet is skipped as damaged. A refused null means that the codec was already
        // draining, and stopping here keeps the loop from running forever.
        if (refused && !packet) return nullptr;
    }
}

void Decoder::Seek(std::int64_t timestamp) {
    demuxer.Seek(stream, timestamp);
    // Drops frames from before the jump and ends draining, so decoding can resume after the end
    // was reached.
    avcodec_flush_buffers(codec.get());
}

}  // namespace Engine::Codec
