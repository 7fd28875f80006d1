// What both implementations of the reader share: the window thread's side.
#include "gps/com_reader.h"

CComReader::CComReader() = default;

CComReader::~CComReader()
{
    Close();
}

int32_t CComReader::ReadByte()
{
#ifndef _WIN32
    if (m_pSource)
        m_pSource->BeforeReadByte(m_Ring);
#endif
    return m_Ring.ReadByte();
}

std::string CComReader::NameOfPort(int32_t nPort) const
{
    std::string strName = m_PortNames ? m_PortNames(nPort) : std::string();
    if (!strName.empty())
        return strName;
#ifdef _WIN32
    // "COM1" to "COM9"; higher numbers need the device namespace.
    return nPort <= 9 ? "COM" + std::to_string(nPort) : "\\\\.\\COM" + std::to_string(nPort);
#else
    return "/dev/ttyS" + std::to_string(nPort - 1);
#endif
}
