// What both implementations of the reader share: the window thread's side.
#include "gps/com_reader.h"

CComReader::CComReader() = default;

CComReader::~CComReader()
{
    Close();
}

int32_t CComReader::ReadByte()
{
    return m_Ring.ReadByte();
}
