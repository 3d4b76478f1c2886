// Pexa2310_RS232_Read: the streaming states and their poll loop. Setting a
// state sends its first request; each reply of the loop sends the next one
// while the state still asks for it, so the loop runs as fast as the sensor
// answers and ends after the reply in flight when the state changes. With
// beam rotation on, the raw-data and beam loops step through the beams.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"
#include "pexa2310_frame.h"
#include "replydata.h"
#include "sensorgroups.h"

namespace {

bool isTargetListState(int state)
{
    return state >= Pexa2310_STREAMING_TARGETLIST_UNFILTERED
        && state <= Pexa2310_STREAMING_TARGETLIST_OUTPUT3;
}

// The beam state whose loop a beam reply carries on.
int beamStateOf(quint8 functionCode)
{
    switch (functionCode) {
    case Fc::BeamVelocity: return Pexa2310_STREAMING_BEAM_VELOCITY;
    case Fc::BeamVelocityArray: return Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY;
    case Fc::BeamTargetArray: return Pexa2310_STREAMING_BEAM_TARGETS;
    default: return Pexa2310_STREAMING_BEAM_TARGETS_ROTATION;
    }
}

// Whether a request with this function code belongs to the loop of state.
bool servesState(quint8 functionCode, int state)
{
    switch (functionCode) {
    case Fc::TargetList: return isTargetListState(state);
    case Fc::RawData: case Fc::RawSignals: return state == Pexa2310_STREAMING_RAW_IQ;
    case Fc::DetectionData: return state == Pexa2310_STREAMING_DETECTION_DATA;
    case Fc::RangeList: return state == Pexa2310_STREAMING_RANGE_LIST;
    case Fc::BeamVelocity: case Fc::BeamVelocityArray: case Fc::BeamTargetArray:
    case Fc::BeamFilteredTarget:
        return state == beamStateOf(functionCode);
    default: return false;
    }
}

} // namespace

bool Pexa2310_RS232_Read::isPollRequestOf(const QByteArray &frame, int streamingState)
{
    return servesState(Pexa2310Frame::functionCodeOf(frame), streamingState);
}

void Pexa2310_RS232_Read::slotSetStreamingState(int streamingState)
{
    if (streamingState == m_streamingState)
        return;
    switch (streamingState) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3:
    case Pexa2310_STREAMING_RAW_IQ:
    case Pexa2310_STREAMING_DETECTION_DATA:
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
    case Pexa2310_STREAMING_RANGE_LIST:
        m_streamingState = streamingState;
        break;
    default:
        // Off, and what the link does not stream (playback among them).
        m_streamingState = Pexa2310_STREAMING_OFF;
        return;
    }
    // A request of this loop still queued or in flight (the state was left
    // and taken again meanwhile) carries the loop on with its reply; a
    // second first request would poll the sensor twice as often.
    if (pollRequestQueued(m_streamingState))
        return;

    switch (m_streamingState) {
    case Pexa2310_STREAMING_RAW_IQ:
        requestRawData();
        break;
    case Pexa2310_STREAMING_DETECTION_DATA:
        command_getDetectionData();
        break;
    case Pexa2310_STREAMING_RANGE_LIST:
        command_getRangeList();
        break;
    default:
        if (isTargetListState(m_streamingState))
            requestTargetList(m_streamingState);
        else
            requestBeamData(m_streamingState);
        break;
    }
}

void Pexa2310_RS232_Read::decodeStreamingReply(quint8 functionCode, const QByteArray &request)
{
    if (functionCode == Fc::RawData || functionCode == Fc::RawSignals
        || functionCode == Fc::RangeList)
        m_receivedIqFrames += 1.0f;

    const bool beam = functionCode >= Fc::BeamVelocity && functionCode <= Fc::BeamFilteredTarget;
    if (beam) {
        // The record says which beam it shows: the one this reply was asked for.
        m_records->beam.info.beamNumber = ReplyData(request).u8(7);
    }

    const int state = m_streamingState;
    if (!servesState(functionCode, state) || pollRequestQueued(state))
        return;
    if (beam) {
        if (beamRotationActive.load())
            advanceRotation();
        requestBeamData(state);
    } else if (functionCode == Fc::TargetList) {
        requestTargetList(state);
    } else if (state == Pexa2310_STREAMING_RAW_IQ) {
        requestRawData();
    } else if (state == Pexa2310_STREAMING_DETECTION_DATA) {
        command_getDetectionData();
    } else {
        command_getRangeList();
    }
}

void Pexa2310_RS232_Read::requestTargetList(int list)
{
    if (list == Pexa2310_STREAMING_TARGETLIST_UNFILTERED || !SensorGroups::longTargetItems(m_modulation.load()))
        command_getTargetListShort(uchar(list));
    else if (productCode() == Pexa_8650)
        command_getTargetList8650(uchar(list));
    else
        command_getTargetList(uchar(list));
}

void Pexa2310_RS232_Read::requestRawData()
{
    if (beamRotationActive.load()) {
        advanceRotation();
        command_stopAcquisition();
        command_selectBeam(actualBeam.load());
        command_startAcquisition();
    }
    command_getRawData();
}

void Pexa2310_RS232_Read::requestBeamData(int state)
{
    const uchar beam = actualBeam.load();
    switch (state) {
    case Pexa2310_STREAMING_BEAM_VELOCITY:
        command_getVelocity(beam);
        break;
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
        command_getVelocityArray(beam);
        break;
    case Pexa2310_STREAMING_BEAM_TARGETS:
        command_getTargetArray(beam);
        break;
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
        command_getFilteredTarget(beam);
        break;
    default:
        break;
    }
}

void Pexa2310_RS232_Read::advanceRotation()
{
    const int last = beamRotationList.size() - 1;
    m_rotationIndex = m_rotationIndex >= 0 && m_rotationIndex < last ? m_rotationIndex + 1 : 0;
    actualBeam.store(quint8(beamRotationList.at(m_rotationIndex)));
}

bool Pexa2310_RS232_Read::pollRequestQueued(int state) const
{
    for (int i = 0; i < CommandQueue::Capacity; ++i) {
        const CommandQueue::Slot &slot = m_commandQueue.slot(i);
        if (slot.pending && servesState(Pexa2310Frame::functionCodeOf(slot.frame), state))
            return true;
    }
    return false;
}
