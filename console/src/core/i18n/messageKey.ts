// Marks a literal as a message key, so the catalog check finds keys kept in tables.
export const messageKey = <K extends string>(key: K): K => key;
