// Label and tip keys of the quick service protection time-outs.
import type { QSP_TIMEOUTS } from './qspRules';

export const TIMEOUT_LABELS: Record<(typeof QSP_TIMEOUTS)[number], { label: string; tip: string }> = {
  restore_timeout: { label: 'QspRestoreTimeout', tip: 'QspTipsRestoreTimeout' },
  remove_timeout: { label: 'QspRemoveTimeout', tip: 'QspTipsRemoveTimeout' },
  quickCheck_timeout: { label: 'QspQuickCheckTimeout', tip: 'QspTipsQuickCheckTimeout' },
  recover_timeout: { label: 'QspRecoverTimeout', tip: 'QspTipsRecoverTimeout' },
};

export const monitoringLabel = (value: unknown) => (value === 'Disable' ? 'QspQuickCheckDisable' : 'QspQuickCheckEnable');
