// The editable policies: shutdown strategy and the failover flags per server.
import Card from '@mui/material/Card';
import CardContent from '@mui/material/CardContent';
import CardHeader from '@mui/material/CardHeader';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import { Message } from '../../core/i18n/Message';
import { CardTitle, FailoverHeader } from './PropertyCards';
import { FLAG_NAMES, failoverRows, withFlag, type Flag, type FlagName, type Policies } from './policies';

export interface PolicyEditCardsProps {
  policies: Policies;
  /** The edited server: its own confirm-failover flag cannot change. */
  server: string;
  onChange: (policies: Policies) => void;
}

function FlagButtons({ value, disabled, name, onChange }: { value: Flag; disabled: boolean; name: FlagName; onChange: (on: boolean) => void }) {
  if (value === null || value === undefined) return <span className={name}>Unknown</span>;
  return (
    <ToggleButtonGroup
      exclusive
      size="small"
      className={name}
      sx={{ '& .MuiToggleButton-root': { textTransform: 'none' } }}
      value={value ? 'on' : 'off'}
      disabled={disabled}
      onChange={(_, next: string | null) => {
        if (next !== null) onChange(next === 'on');
      }}
    >
      <ToggleButton value="off" className={`${name}-off`}>Off</ToggleButton>
      <ToggleButton value="on" className={`${name}-on`}>On</ToggleButton>
    </ToggleButtonGroup>
  );
}

export function PolicyEditCards({ policies, server, onChange }: PolicyEditCardsProps) {
  return (
    <>
      <Card id="editGeneralCard" variant="outlined" sx={{ mb: 2 }}>
        <CardHeader title={<CardTitle textKey="General" />} slotProps={{ title: { variant: 'subtitle1' } }} />
        <CardContent>
          <Table size="small">
            <TableBody>
              <TableRow>
                <TableCell component="th" sx={{ width: '40%' }}><Message id="ShutdownStrategy" elementId="editShutdownStrategyLabel" /></TableCell>
                <TableCell>
                  <ToggleButtonGroup
                    exclusive
                    size="small"
                    id="editShutdownStrategy"
                    sx={{ '& .MuiToggleButton-root': { textTransform: 'none' } }}
                    value={policies.shutdown_strategy ?? null}
                    onChange={(_, next: string | null) => {
                      if (next !== null) onChange({ ...policies, shutdown_strategy: next });
                    }}
                  >
                    <ToggleButton value="do_not_switchover" id="strategy-do_not_switchover">Do not Switchover Resources</ToggleButton>
                    <ToggleButton value="switchover" id="strategy-switchover">Switchover Resources</ToggleButton>
                  </ToggleButtonGroup>
                </TableCell>
              </TableRow>
            </TableBody>
          </Table>
        </CardContent>
      </Card>
      <Card id="editFailoverStrategyCard" variant="outlined">
        <CardHeader title={<CardTitle textKey="FailoverStrategy" />} slotProps={{ title: { variant: 'subtitle1' } }} />
        <CardContent>
          <Table size="small">
            <FailoverHeader confirmInfo="EditConfirmFailoverInfo" />
            <TableBody>
              {failoverRows(policies.failover).map(([name, flags]) => (
                <TableRow key={name} className="editFailoverRow" data-server={name}>
                  <TableCell>{name}</TableCell>
                  {FLAG_NAMES.map((flag) => (
                    <TableCell key={flag}>
                      <FlagButtons
                        name={flag}
                        value={flags[flag]}
                        disabled={flag === 'confirm_failover' && name === server}
                        onChange={(on) => onChange(withFlag(policies, name, flag, on))}
                      />
                    </TableCell>
                  ))}
                </TableRow>
              ))}
            </TableBody>
          </Table>
        </CardContent>
      </Card>
    </>
  );
}
