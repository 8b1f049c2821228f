// Read-only cards of a server's properties: "General" and "FailoverStrategy".
import Card from '@mui/material/Card';
import CardContent from '@mui/material/CardContent';
import CardHeader from '@mui/material/CardHeader';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import HelpIcon from '@mui/icons-material/Help';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { InfoMark } from './InfoMark';
import {
  failoverRows, flagText, operatingSystemText, shutdownStrategyText, stateText, type FailoverMap, type Policies,
} from './policies';

export interface ServerPropertyRecord {
  state?: string;
  policies?: Policies;
  distname?: string;
  distver?: string;
  qvname?: string;
  qvver?: string;
}

export function CardTitle({ textKey, info }: { textKey: string; info?: string }) {
  return (
    <>
      <Message id={textKey} elementId={`card-${textKey}`} />
      {info && <InfoMark textKey={info} />}
    </>
  );
}

function PropertyRow({ label, info, id, children }: { label: string; info?: string; id: string; children: ReactNode }) {
  return (
    <TableRow>
      <TableCell component="th" scope="row" sx={{ width: '40%' }}>
        <Message id={label} elementId={`label-${id}`} />
        {info && <InfoMark textKey={info} />}
      </TableCell>
      <TableCell id={id}>{children}</TableCell>
    </TableRow>
  );
}

export function StateIcon({ state }: { state?: string }) {
  if (state === 'ALIVE') return <CheckCircleIcon color="success" fontSize="small" sx={{ verticalAlign: 'middle', mr: 0.5 }} />;
  if (state === 'DEAD') return <DisabledByDefaultIcon color="error" fontSize="small" sx={{ verticalAlign: 'middle', mr: 0.5 }} />;
  return <HelpIcon color="info" fontSize="small" sx={{ verticalAlign: 'middle', mr: 0.5 }} />;
}

/** The "General" card; `strategyOnly` reduces it to the shutdown strategy without info marks. */
export function GeneralCard({ record, strategyOnly }: { record: ServerPropertyRecord; strategyOnly?: boolean }) {
  const info = (key: string) => (strategyOnly ? undefined : key);
  return (
    <Card id="generalCard" variant="outlined" sx={{ mb: 2 }}>
      <CardHeader title={<CardTitle textKey="General" />} slotProps={{ title: { variant: 'subtitle1' } }} />
      <CardContent>
        <Table size="small">
          <TableBody>
            {!strategyOnly && (
              <PropertyRow label="Status" info="ServerStatusInfo" id="serverStatus">
                <StateIcon state={record.state} />
                {stateText(record.state)}
              </PropertyRow>
            )}
            <PropertyRow label="ShutdownStrategy" info={info('ShutdownStrategyInfo')} id="shutdownStrategy">
              {shutdownStrategyText(record.policies?.shutdown_strategy)}
            </PropertyRow>
            {!strategyOnly && (
              <>
                <PropertyRow label="OS" info="OSInfo" id="operatingSystem">
                  {operatingSystemText(record.distname, record.distver)}
                </PropertyRow>
                <PropertyRow label="QVName" info="QVNameInfo" id="productName">{record.qvname}</PropertyRow>
                <PropertyRow label="QVVersion" info="QVVersionInfo" id="productVersion">{record.qvver ?? 'Unknown'}</PropertyRow>
              </>
            )}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}

export function FailoverHeader({ confirmInfo, infoMarks = true }: { confirmInfo: string; infoMarks?: boolean }) {
  return (
    <TableHead>
      <TableRow>
        <TableCell><Message id="Server" elementId="failoverHeaderServer" /></TableCell>
        <TableCell>
          <Message id="ConfirmFailover" elementId="failoverHeaderConfirm" />
          {infoMarks && <InfoMark textKey={confirmInfo} />}
        </TableCell>
        <TableCell>
          <Message id="BlockResourceFailover" elementId="failoverHeaderBlock" />
          {infoMarks && <InfoMark textKey="BlockResourceFailoverInfo" />}
        </TableCell>
      </TableRow>
    </TableHead>
  );
}

export function FailoverCard({ failover, infoMarks = true }: { failover?: FailoverMap; infoMarks?: boolean }) {
  return (
    <Card id="failoverStrategyCard" variant="outlined" sx={{ mb: 2 }}>
      <CardHeader title={<CardTitle textKey="FailoverStrategy" />} slotProps={{ title: { variant: 'subtitle1' } }} />
      <CardContent>
        <Table size="small">
          <FailoverHeader confirmInfo="ConfirmFailoverInfo" infoMarks={infoMarks} />
          <TableBody>
            {failoverRows(failover).map(([server, flags]) => (
              <TableRow key={server} className="failoverRow" data-server={server}>
                <TableCell>{server}</TableCell>
                <TableCell className="confirmFailover">{flagText(flags.confirm_failover)}</TableCell>
                <TableCell className="blockFailover">{flagText(flags.block_failover)}</TableCell>
              </TableRow>
            ))}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}
