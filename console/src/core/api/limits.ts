// Time limits of browser requests, in milliseconds.
export const STANDARD_TIMEOUT = 60_000;
export const LONG_OPERATION_TIMEOUT = 3_600_000;
export const TEMPLATE_VALIDATION_TIMEOUT = 180_000;
