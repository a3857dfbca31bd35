/*
 * Demuxes and decodes a video file in one pass, gathering hashes, counts, levels and one sampled
 * picture, and also lists MP4 boxes and builds a WAV in memory. readStreams opens a Decoder for
 * each of the two chosen streams, hashes each of their packets before decoding it, and empties the
 * decoder straight away through two lambdas that share one frame. A failure before decoding
 * returns early with `opened` false, so check that flag before reading the other results.
 * loudWindows needs only the RMS list that readStreams fills.
 */
#include "tools/video/video_fixture.h"
#include "tools/video/LoudnessMeter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include <QFile>

#include <QCryptographicHash>

#include <cmath>
#include <cstring>

namespace yoruka::video::testing {

namespace {

// Owns its codec context. avcodec_free_context accepts a pointer to null, so a Decoder that never
// opened can be destroyed too.
struct Decoder
{
    AVCodecContext *context = nullptr;
    ~Decoder() { avcodec_free_context(&context); }

    // A failure after allocation leaves the context for the destructor. The parameters are copied
    // in before avcodec_open2 because the decoder reads its setup data while opening.
    bool open(const AVStream *stream)
    {
        const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec)
            return false;
        context = avcodec_alloc_context3(codec);
        return context && avcodec_parameters_to_context(context, stream->codecpar) >= 0
               && avcodec_open2(context, codec, nullptr) >= 0;
    }
};

// Times go in as raw machine bytes, so the same payload with shifted times gives another hash, and
// digests compare only between machines of one byte order.
void hashPacket(QCryptographicHash &hash, const AVPacket &packet)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(packet.data), packet.size));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&packet.pts), sizeof packet.pts));
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&packet.dts), sizeof packet.dts));
}

} // namespace

StreamsRead readStreams(const QString &path, int windowMs)
{
    StreamsRead r;
    r.windowMs = windowMs;
    AVFormatContext *format = nullptr;
    // avformat_open_input frees the context itself on failure; the later early returns must close
    // it.
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return r;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        return r;
    }
    const int videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    Decoder video, audio;
    // Both streams are required: a file without sound returns with `opened` false. The indexes are
    // tested first because a missing stream gives a negative one.
    if (videoIndex < 0 || audioIndex < 0 || !video.open(format->streams[videoIndex])
        || !audio.open(format->streams[audioIndex])) {
        avformat_close_input(&format);
        return r;
    }
    r.opened = true;
    const AVStream *vs = format->streams[videoIndex];
    r.videoCodec = QString::fromLatin1(avcodec_get_name(vs->codecpar->codec_id));
    r.audioCodec = QString::fromLatin1(avcodec_get_name(format->streams[audioIndex]->codecpar->codec_id));
    if (const char *profile = avcodec_profile_name(vs->codecpar->codec_id, vs->codecpar->profile))
        r.videoProfile = QString::fromLatin1(profile);
    r.width = vs->codecpar->width;
    r.height = vs->codecpar->height;
    r.fpsNum = vs->avg_frame_rate.num;
    r.fpsDen = vs->avg_frame_rate.den;
    r.sampleRate = audio.context->sample_rate;
    r.channels = audio.context->ch_layout.nb_channels;
    // FFmpeg's name functions return null for values they don't know; those become an empty
    // string.
    const auto named = [](const char *name) { return QString::fromLatin1(name ? name : ""); };
    r.colourPrimaries = named(av_color_primaries_name(vs->codecpar->color_primaries));
    r.colourTransfer = named(av_color_transfer_name(vs->codecpar->color_trc));
    r.colourMatrix = named(av_color_space_name(vs->codecpar->color_space));
    r.colourRange = named(av_color_range_name(vs->codecpar->color_range));
    LoudnessMeter meter(r.sampleRate, r.channels);
    std::vector<float> interleaved;

    QCryptographicHash videoHash(QCryptographicHash::Sha256), audioHash(QCryptographicHash::Sha256);
    // Window length in samples per channel: 48000 Hz and 10 ms give 480. The minimum of 1 keeps
    // the division by `window` valid.
    const std::int64_t window = std::max<std::int64_t>(1, std::int64_t(r.sampleRate) * windowMs / 1000);
    double sum = 0;
    std::int64_t inWindow = 0, samples = 0;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    auto drainVideo = [&] {
        while (avcodec_receive_frame(video.context, frame) >= 0) {
            // Only the first picture is sampled, and only in YUV420P; otherwise the centre values
            // stay -1.
            if (r.videoFrames++ == 0 && frame->format == AV_PIX_FMT_YUV420P) {
                const int x = frame->width / 2, y = frame->height / 2;
                r.centreY = frame->data[0][y * frame->linesize[0] + x];
                // Chroma planes have half the size both ways: in 1280 x 720 luma is read at (640,
                // 360), chroma at (320, 180). Rows step by linesize because they may be padded.
                r.centreU = frame->data[1][y / 2 * frame->linesize[1] + x / 2];
                r.centreV = frame->data[2][y / 2 * frame->linesize[2] + x / 2];
            }
        }
    };
    auto drainAudio = [&] {
        while (avcodec_receive_frame(audio.context, frame) >= 0) {
            const int channels = frame->ch_layout.nb_channels;
            interleaved.clear();
            for (int i = 0; i < frame->nb_samples; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // Planar float has one plane per channel, packed formats interleave in the
                    // first plane. Any other sample format counts as 0.
                    double v = 0;
                    if (frame->format == AV_SAMPLE_FMT_FLTP)
                        v = reinterpret_cast<const float *>(frame->extended_data[c])[i];
                    else if (frame->format == AV_SAMPLE_FMT_FLT)
                        v = reinterpret_cast<const float *>(frame->data[0])[i * channels + c];
                    else if (frame->format == AV_SAMPLE_FMT_S16)
                        v = reinterpret_cast<const std::int16_t *>(frame->data[0])[i * channels + c] / 32768.0;
                    // Averages power over the channels: 0.5 on one side and silence on the other
                    // add 0.125, an RMS of about 0.354.
                    sum += v * v / channels;
                    interleaved.push_back(float(v));
                }
                ++samples;
                // The running sum outlives a frame, so windows cross frame borders: 1024 samples
                // fill two windows of 480 and carry 64 over. An incomplete last window is dropped.
                if (++inWindow == window) {
                    r.rms.push_back(std::sqrt(sum / double(window)));
                    sum = 0;
                    inWindow = 0;
                }
            }
            if (channels == r.channels)
                meter.add(interleaved.data(), frame->nb_samples);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == videoIndex) {
            hashPacket(videoHash, *packet);
            // Draining after each packet matters, as a decoder refuses input while its output is
            // full.
            avcodec_send_packet(video.context, packet);
            drainVideo();
        } else if (packet->stream_index == audioIndex) {
            hashPacket(audioHash, *packet);
            avcodec_send_packet(audio.context, packet);
            drainAudio();
        }
        av_packet_unref(packet);
    }
    // A null packet flushes the decoder; without it, pictures held back for reordering would be
    // missing from the count.
    avcodec_send_packet(video.context, nullptr);
    drainVideo();
    avcodec_send_packet(audio.context, nullptr);
    drainAudio();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);

    // 90 frames at 30000/1001 give 90 * 1001 / 30000 = 3.003 seconds.
    r.videoSeconds = r.fpsNum > 0 ? double(r.videoFrames) * r.fpsDen / r.fpsNum : 0;
    r.audioSeconds = r.sampleRate > 0 ? double(samples) / r.sampleRate : 0;
    r.videoHash = videoHash.result();
    r.audioHash = audioHash.result();
    r.loudnessLufs = meter.integratedLufs();
    r.truePeakDbtp = meter.truePeakDbtp();
    return r;
}

// Hops from box to box by length without looking inside; a file that can't be opened gives an
// empty list.
QStringList mp4Boxes(const QString &path)
{
    QStringList boxes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    const qint64 size = file.size();
    for (qint64 at = 0; at + 8 <= size;) {
        file.seek(at);
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        // Goes through an unsigned byte so that values above 127 are not sign-extended before the
        // shifts.
        const auto byte = [&](int i) { return std::uint64_t(std::uint8_t(head[i])); };
        std::uint64_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length == 1 && head.size() == 16) { // a 64-bit size follows the name
            length = 0;
            for (int i = 8; i < 16; ++i)
                length = length << 8 | byte(i);
        } else if (length == 0) { // to the end of the file
            length = std::uint64_t(size - at);
        }
        boxes.append(QString::fromLatin1(head.mid(4, 4)));
        // A length shorter than the 8-byte header can't lead to a next box, so the walk ends, with
        // the name already listed.
        if (length < 8)
            break;
        at += qint64(length);
    }
    return boxes;
}

QByteArray toneWav(double hz, double seconds, int sampleRate, double amplitude)
{
    const int frames = int(seconds * sampleRate);
    QByteArray data;
    data.reserve(frames * 2);
    for (int i = 0; i < frames; ++i) {
        // `amplitude` must stay within -1..1 to fit 16 bits.
        const auto v = std::int16_t(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / sampleRate)));
        data.append(char(v & 0xFF));
        data.append(char((v >> 8) & 0xFF));
    }
    auto le = [](QByteArray &b, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    QByteArray wav("RIFF");
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's head.
    le(wav, std::uint32_t(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    le(wav, 16, 4);
    le(wav, 1, 2); // PCM
    le(wav, 1, 2); // mono
    le(wav, std::uint32_t(sampleRate), 4);
    le(wav, std::uint32_t(sampleRate * 2), 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav.append("data");
    le(wav, std::uint32_t(data.size()), 4);
    wav.append(data);
    return wav;
}

// Strictly above: a window equal to `threshold` is left out. With 10 ms windows, index 12 starts
// at 120 ms.
std::vector<int> loudWindows(const StreamsRead &read, double threshold)
{
    std::vector<int> loud;
    for (std::size_t i = 0; i < read.rms.size(); ++i) {
        if (read.rms[i] > threshold)
            loud.push_back(int(i));
    }
    return loud;
}

} // namespace yoruka::video::testing
