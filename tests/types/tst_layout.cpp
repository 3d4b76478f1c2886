// The layouts are fixed by static asserts in the headers; this checks that the
// C compiler sees the same sizes as the C++ one and that the error list is whole.
#include <QtTest>

#include "pexa2310_errors.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

extern "C" {
size_t layout_c_processed_size(void);
size_t layout_c_parameter_size(void);
size_t layout_c_record_size(void);
int layout_c_error_count(void);
}

class tst_layout : public QObject
{
    Q_OBJECT
private slots:
    void cAndCppAgree()
    {
        QCOMPARE(layout_c_processed_size(), sizeof(processedData_t));
        QCOMPARE(layout_c_parameter_size(), sizeof(Pexa2310_parameter_t));
        QCOMPARE(layout_c_record_size(), sizeof(streamingRecord));
        QCOMPARE(layout_c_error_count(), 107);
        QCOMPARE(int(Pexa2310_ERROR_CODE_COUNT), 107);
    }

    void errorRangesAsListed()
    {
        QCOMPARE(int(Pexa2310_ERROR_TARGET_SET_NUMBER_OF_DETECTIONS), 0x001B);
        QCOMPARE(int(Pexa2310_ERROR_FRAMEWORK_TARGET_CYCLE_TIME), 0x1001);
        QCOMPARE(int(Pexa2310_ERROR_PROCESSING_WRONG_TARGET_PROC_TYPE), 0x2008);
        QCOMPARE(int(Pexa2310_ERROR_END), 0x3043);
    }
};

QTEST_APPLESS_MAIN(tst_layout)
#include "tst_layout.moc"
