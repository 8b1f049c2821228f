// The switchback type: an exclusive two-button toggle that always keeps a value.
import Box from '@mui/material/Box';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import type { SwitchbackType } from './types';

export interface SwitchbackSelectorProps {
  value: string;
  onChange: (value: SwitchbackType) => void;
  /** Show "INTELLIGENT" and "AUTOMATIC" as they are (edit form) instead of their labels (create forms). */
  showValues?: boolean;
  disabled?: boolean;
}

export function SwitchbackSelector({ value, onChange, showValues = false, disabled = false }: SwitchbackSelectorProps) {
  const msg = useMessageText();
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
      <Typography sx={{ display: 'flex', alignItems: 'center', gap: 0.5 }}>
        <Message id="SwitchBackType" elementId="switchbackTypeLabel" />
        <Tooltip title={msg('SwitchBackTips')}>
          <InfoOutlinedIcon fontSize="small" color="action" />
        </Tooltip>
      </Typography>
      <ToggleButtonGroup
        id="switchbackSelector"
        exclusive
        size="small"
        value={value}
        disabled={disabled}
        onChange={(_event, next: SwitchbackType | null) => {
          if (next) onChange(next);
        }}
      >
        <ToggleButton value="INTELLIGENT">{showValues ? 'INTELLIGENT' : <Message id="Intelligent" elementId="switchbackIntelligent" />}</ToggleButton>
        <ToggleButton value="AUTOMATIC">{showValues ? 'AUTOMATIC' : <Message id="Automatic" elementId="switchbackAutomatic" />}</ToggleButton>
      </ToggleButtonGroup>
    </Box>
  );
}
