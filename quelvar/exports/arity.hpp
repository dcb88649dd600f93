// Parameter lists of the record exports: QV_PARAMS_n declares n short text parameters a1..an,
// QV_VIEWS_n(f) reads them into the views f[0]..f[n-1], the last first (on x86-64 the parameters
// passed on the stack are then read before the six held in registers, which compiles to a few
// instructions fewer). Records take up to 32 fields.
#pragma once

// Two macro ladders build the signatures and bodies of fixed-arity record exports by textual
// recursion. Each QV_PARAMS_n expands to QV_PARAMS_n-1 followed by one more pointer parameter.
// Each QV_VIEWS_n emits the assignment for its highest index and then expands QV_VIEWS_n-1. An
// export must use the same n in both, because QV_VIEWS_n names a1..an, which exist only where
// QV_PARAMS_n declared them. The expansion site must supply an indexable f with at least n slots,
// and shortText must be visible there. The zero rung expands to void, which gives an empty
// parameter list in both C and C++.
#define QV_PARAMS_0 void
#define QV_PARAMS_1 const unsigned char* a1
#define QV_PARAMS_2 QV_PARAMS_1, const unsigned char* a2
#define QV_PARAMS_3 QV_PARAMS_2, const unsigned char* a3
#define QV_PARAMS_4 QV_PARAMS_3, const unsigned char* a4
#define QV_PARAMS_5 QV_PARAMS_4, const unsigned char* a5
#define QV_PARAMS_6 QV_PARAMS_5, const unsigned char* a6
#define QV_PARAMS_7 QV_PARAMS_6, const unsigned char* a7
#define QV_PARAMS_8 QV_PARAMS_7, const unsigned char* a8
#define QV_PARAMS_9 QV_PARAMS_8, const unsigned char* a9
#define QV_PARAMS_10 QV_PARAMS_9, const unsigned char* a10
#define QV_PARAMS_11 QV_PARAMS_10, const unsigned char* a11
#define QV_PARAMS_12 QV_PARAMS_11, const unsigned char* a12
#define QV_PARAMS_13 QV_PARAMS_12, const unsigned char* a13
#define QV_PARAMS_14 QV_PARAMS_13, const unsigned char* a14
#define QV_PARAMS_15 QV_PARAMS_14, const unsigned char* a15
#define QV_PARAMS_16 QV_PARAMS_15, const unsigned char* a16
#define QV_PARAMS_17 QV_PARAMS_16, const unsigned char* a17
#define QV_PARAMS_18 QV_PARAMS_17, const unsigned char* a18
#define QV_PARAMS_19 QV_PARAMS_18, const unsigned char* a19
#define QV_PARAMS_20 QV_PARAMS_19, const unsigned char* a20
#define QV_PARAMS_21 QV_PARAMS_20, const unsigned char* a21
#define QV_PARAMS_22 QV_PARAMS_21, const unsigned char* a22
#define QV_PARAMS_23 QV_PARAMS_22, const unsigned char* a23
#define QV_PARAMS_24 QV_PARAMS_23, const unsigned char* a24
#define QV_PARAMS_25 QV_PARAMS_24, const unsigned char* a25
#define QV_PARAMS_26 QV_PARAMS_25, const unsigned char* a26
#define QV_PARAMS_27 QV_PARAMS_26, const unsigned char* a27
#define QV_PARAMS_28 QV_PARAMS_27, const unsigned char* a28
#define QV_PARAMS_29 QV_PARAMS_28, const unsigned char* a29
#define QV_PARAMS_30 QV_PARAMS_29, const unsigned char* a30
#define QV_PARAMS_31 QV_PARAMS_30, const unsigned char* a31
// There is no QV_PARAMS_33, so a larger record needs a new rung here and a matching one in
// QV_VIEWS.
#define QV_PARAMS_32 QV_PARAMS_31, const unsigned char* a32
// Expands to no tokens, since with no parameters there is nothing to read.
#define QV_VIEWS_0(f)
// This base rung is the only one without a trailing comma, so every longer chain ends with the
// f[0] assignment.
#define QV_VIEWS_1(f) f[0] = shortText(a1)
// Rungs are joined by the comma operator rather than separate statements, so the whole chain is
// one expression evaluated strictly left to right: QV_VIEWS_3(f) becomes f[2] = shortText(a3),
// f[1] = shortText(a2), f[0] = shortText(a1).
#define QV_VIEWS_2(f) f[1] = shortText(a2), QV_VIEWS_1(f)
#define QV_VIEWS_3(f) f[2] = shortText(a3), QV_VIEWS_2(f)
#define QV_VIEWS_4(f) f[3] = shortText(a4), QV_VIEWS_3(f)
#define QV_VIEWS_5(f) f[4] = shortText(a5), QV_VIEWS_4(f)
#define QV_VIEWS_6(f) f[5] = shortText(a6), QV_VIEWS_5(f)
#define QV_VIEWS_7(f) f[6] = shortText(a7), QV_VIEWS_6(f)
#define QV_VIEWS_8(f) f[7] = shortText(a8), QV_VIEWS_7(f)
#define QV_VIEWS_9(f) f[8] = shortText(a9), QV_VIEWS_8(f)
#define QV_VIEWS_10(f) f[9] = shortText(a10), QV_VIEWS_9(f)
#define QV_VIEWS_11(f) f[10] = shortText(a11), QV_VIEWS_10(f)
#define QV_VIEWS_12(f) f[11] = shortText(a12), QV_VIEWS_11(f)
#define QV_VIEWS_13(f) f[12] = shortText(a13), QV_VIEWS_12(f)
#define QV_VIEWS_14(f) f[13] = shortText(a14), QV_VIEWS_13(f)
#define QV_VIEWS_15(f) f[14] = shortText(a15), QV_VIEWS_14(f)
#define QV_VIEWS_16(f) f[15] = shortText(a16), QV_VIEWS_15(f)
#define QV_VIEWS_17(f) f[16] = shortText(a17), QV_VIEWS_16(f)
#define QV_VIEWS_18(f) f[17] = shortText(a18), QV_VIEWS_17(f)
#define QV_VIEWS_19(f) f[18] = shortText(a19), QV_VIEWS_18(f)
#define QV_VIEWS_20(f) f[19] = shortText(a20), QV_VIEWS_19(f)
#define QV_VIEWS_21(f) f[20] = shortText(a21), QV_VIEWS_20(f)
#define QV_VIEWS_22(f) f[21] = shortText(a22), QV_VIEWS_21(f)
#define QV_VIEWS_23(f) f[22] = shortText(a23), QV_VIEWS_22(f)
#define QV_VIEWS_24(f) f[23] = shortText(a24), QV_VIEWS_23(f)
#define QV_VIEWS_25(f) f[24] = shortText(a25), QV_VIEWS_24(f)
#define QV_VIEWS_26(f) f[25] = shortText(a26), QV_VIEWS_25(f)
#define QV_VIEWS_27(f) f[26] = shortText(a27), QV_VIEWS_26(f)
#define QV_VIEWS_28(f) f[27] = shortText(a28), QV_VIEWS_27(f)
#define QV_VIEWS_29(f) f[28] = shortText(a29), QV_VIEWS_28(f)
#define QV_VIEWS_30(f) f[29] = shortText(a30), QV_VIEWS_29(f)
#define QV_VIEWS_31(f) f[30] = shortText(a31), QV_VIEWS_30(f)
// At the top rung f must hold at least 32 elements, because f[31] is written first.
#define QV_VIEWS_32(f) f[31] = shortText(a32), QV_VIEWS_31(f)
