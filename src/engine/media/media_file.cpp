/*
 * Loads a whole media file into memory and lists its tracks, throwing if the file or a track it
 * uses fails a check. One pass over all packets tallies each stream's length, and AddTrack then
 * compares that with the header and decodes a first frame. The demuxer and decoders borrow the
 * file's bytes, so those must not be resized meanwhile.
 */
#include "engine/media/media_file.h"

#include <fstream>
#include <stdexcept>

#include "engine/media/codec.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace Engine {
namespace {

// 256 MiB, checked before the memory is allocated.
constexpr std::uintmax_t LargestFile = 256 << 20;
constexpr double LongestTrack = 3600;  ///< Seconds.
constexpr int HighestSampleRate = 192000;
constexpr double LengthTolerance = 0.1;  ///< Seconds that a track may fall short of its header.

/// What a pass over the packets finds of one stream.
struct Tally {
    double seconds = 0;
    int packets = 0;
    double paddingSamples = 0;  ///< Silence added by the encoder, which decoding drops.
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error(error.message());
    if (size > LargestFile) throw std::runtime_error("it is too large");

    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A read that comes up short, as when the file shrank after its size was taken, also fails.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("it cannot be read");
    }
    return bytes;
}

double PaddingSamples(const AVPacket& packet) {
    std::size_t size = 0;
    const std::uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    // The side data starts with two little-endian 32-bit counts: samples to skip at the start,
    // then at the end. Adding them as doubles avoids overflow.
    return skip && size >= 8 ? double(AV_RL32(skip)) + AV_RL32(skip + 4) : 0;
}

std::vector<Tally> CountPackets(Codec::Demuxer& demuxer) {
    std::vector<Tally> tallies(demuxer.Streams().size());
    while (const AVPacket* packet = demuxer.NextPacket()) {
        const AVStream& stream = *demuxer.Streams()[packet->stream_index];
        // Streams can turn up while packets are being read, so the tallies grow along with them.
        tallies.resize(demuxer.Streams().size());
        Tally& tally = tallies[stream.index];
        tally.seconds += double(packet->duration) * av_q2d(stream.time_base);
        tally.packets += 1;
        tally.paddingSamples += PaddingSamples(*packet);
    }
    return tallies;
}

void AddTrack(MediaFile& file, const AVStream& stream, const Tally& tally) {
    // An unknown duration is a huge negative number in FFmpeg and so passes this check. With 10 s
    // promised, 9.95 s passes and 9.85 s does not.
    const double promised = double(stream.duration) * av_q2d(stream.time_base);
    if (tally.seconds < promised - LengthTolerance) throw std::runtime_error("it is cut short");

    // The counting pass has used up its demuxer, so this decoder starts over with its own.
    Codec::Decoder decoder(file.bytes, stream.index);
    const AVFrame* first = decoder.NextFrame();
    if (!first || tally.seconds <= 0 || tally.seconds > LongestTrack ||
        first->sample_rate > HighestSampleRate) {
        throw std::runtime_error("one of its tracks is damaged");
    }

    // FFmpeg leaves the sample rate at 0 in picture frames, which tells the two kinds apart.
    if (first->sample_rate > 0) {
        const AVDictionaryEntry* language = av_dict_get(stream.metadata, "language", nullptr, 0);
        // 2304 padding samples at 48000 Hz take 0.048 s off the length.
        const double seconds = tally.seconds - tally.paddingSamples / first->sample_rate;
        file.sounds.push_back({stream.index, first->sample_rate, std::max(seconds, 0.0),
                               language ? language->value : ""});
    } else {
        // The rate is an average: 300 packets in 10 s make 30. The check above rules out dividing
        // by zero.
        file.picture = {stream.index, first->width, first->height, tally.seconds,
                        tally.packets / tally.seconds};
    }
}

}  // namespace

std::shared_ptr<const MediaFile> MediaFile::Read(const std::filesystem::path& path) {
    auto file = std::make_shared<MediaFile>();
    file->path = path;
    file->bytes = ReadBytes(path);

    Codec::Demuxer demuxer(file->bytes);
    const std::vector<Tally> tallies = CountPackets(demuxer);
    for (std::size_t index = 0; index < tallies.size(); ++index) {
        const AVStream& stream = *demuxer.Streams()[index];
        const AVMediaType type = stream.codecpar->codec_type;
        // A cover image is reported as a video stream too, but is no film to play.
        const bool coverArt = stream.disposition & AV_DISPOSITION_ATTACHED_PIC;
        // `picture.stream` is negative until a track is added, so later video streams are ignored.
        const bool firstPicture =
            type == AVMEDIA_TYPE_VIDEO && !coverArt && file->picture.stream < 0;
        if (type == AVMEDIA_TYPE_AUDIO || firstPicture) AddTrack(*file, stream, tallies[index]);
    }
    return file;
}

}  // namespace Engine
